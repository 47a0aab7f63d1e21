// The MURVEN base-and-attachment hinged-door cabinet: its marks from the factory, the room height, the complete
// cabinet with its fixed finishes, the front article, the custom-make positions for extra shelves, the row model and
// article numbers by the search types, and the row rules (corner hinges, attachment size, crown surcharge, crown
// custom make and crown hiding), the fronts an article allows, with the children the host may refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "KessaDaLibrary.h"
#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// Each finish key equals the value MG-ausfuehrungen maps its MG-ctp number to; for example
// SCHRANK_KORPUS and DREHTUER_KORPUS both carry 500, which maps to 4100500.
constexpr long kCarcassKey = 4100500;
constexpr long kFrontKey = 4100501;
constexpr long kPictureKey = 4100513;
constexpr long kHandleKey = 4100503;
// The crown type (703) and the clip colour (704) come from the SCHRANK_KRANZTYP and
// SCHRANK_SPANGENFARBE rows.
constexpr long kCrownKey = 4100703;
constexpr long kClipColourKey = 4100704;
// The complete-carcass finish (624) is used both as a key, which makes the cabinet complete, and
// as a string, which holds the finish that replaces the carcass.
constexpr long kCompleteCarcassKey = 4100624;

// KOVARELIN is the default model and article search type; T1 and N1 have types of their own. K1's
// fixed sequence alternates attribute ids and values, and a test reads its effect on the front,
// the handle and the unknown ids. The crown surcharge row is keyed by crown type and construction
// type, as kranz_1_QAGE shows, and _global makes aufpreise a two-range table.
const std::map<std::string, KessaTables> kData = {
    {"MG",
     {{"MG-ctp",
       "*~CTP_QX_MITTELSEITE_DICKE_D~~~19\n"
       "*~CTP_QX_AUSSENSEITE_DICKE_D~~~16\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KOVARELIN\n"
       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KOVARELIN\n"
       "T1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~TYP_USED\n"
       "T1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~TYP_USED\n"
       "N1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~ANDERS\n"
       "N1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~ANDERS\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KORPUS~~500\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~DREHTUER_KORPUS~~500\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT~~501\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~DREHTUER_FRONT~~501\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONTBILD~~513\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_GRIFF~~503\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~DREHTUER_GRIFF~~503\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KRANZTYP~~703\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_SPANGENFARBE~~704\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KOMPLETT_KORPUS~~624\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~DREHTUER_FRONTTYP_AUSF~~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~ECKSCHRANK_ANSCHLAG_REDBOX~QAGE~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~KRANZ_DZ~~40\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~AUSFUEHRUNG_SEQUENZ_FIX~K1~4100501#hg_weiss#0#rot#abc#gelb#4100503\n"
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~DREHTUER~kranz_1_DX~SK9\n"
       "*~CTP_KESSA_ARTIKELPRUEFUNG_FRONT3_8_L~KP~~1\n"
       "*~CTP_KESSA_ARTIKELPRUEFUNG_HG_L~KH~~1\n"},
      {"MG-ausfuehrungen",
       "500~4100500\n501~4100501\n503~4100503\n513~4100513\n624~4100624\n703~4100703\n704~4100704\n"},
      {"MG-q-modellnr",
       "MD1~weiss~kov5_dress~gold\nMK1~weiss~eiche\nMB1~weiss~weiss\nMT1~KORPUS~weiss\nMF1~FRONT~kov4_front_3\nMC1~"
       "kranz_1~weiss\nMA1~weiss~*\n"},
      {"MG-q-artnr", "FA1~T1~kov4_front_3\n"},
      {"MG-aufpreise", "KR1~kranz_1_QAGE~1~3000~1~1000\n"}}},
    {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}},
};

// Builds MG cabinets and reads the markers a run leaves under them.
class MurvenGaCabinet : public ::testing::Test {
 protected:
  MurvenGaCabinet() { RegisterKessaLibrary(scene.mc()); }

  // A 1000 x 600 x 2000 cabinet of construction type QAGE, each in its own place unless one is given.
  CPO_QX* Cabinet(const std::string& article, QxPoint dim = {1000, 600, 2000}, std::optional<QxPoint> pos = {}) {
    CPO_QX* cabinet = scene.Place(TYPEID_MURVEN_GA_DREHTUERSCHRANK, "kessa", nullptr, dim,
                                  pos ? *pos : QxPoint{5000.0 * ++placed, 0, 0});
    cabinet->AddString(ATTR_PROGRAM_CODE, "MG", true);
    cabinet->AddString(ATTR_ARTICLE_NO, article, true);
    // The construction type QAGE names the body, keys the crown surcharge row and selects the
    // corner-hinge constant.
    cabinet->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "QAGE");
    // The default finishes are carcass weiss and front eiche, which matches the MK1 row of the
    // model query; the handle chrom is used by the fixed-sequence test.
    cabinet->AddString(kCarcassKey, "weiss", true);
    cabinet->AddString(kFrontKey, "eiche", true);
    cabinet->AddString(kHandleKey, "chrom", true);
    return cabinet;
  }

  // Returns the messages of the marker children in child order; the list is empty when the run
  // made no marker.
  std::vector<std::string> Markers(const CPO_QX* cabinet) {
    std::vector<std::string> codes;
    for (const CPO_QX* child : cabinet->Children()) {
      if (child->GetTypeId() == CLASS_MARKER) codes.push_back(child->GetStringLocal(ATTR_MARKER_MESSAGE, ""));
    }
    return codes;
  }

  QxTestScene scene;
  KessaTestData data{kData};
  // Counter for the next free slot along x; both Cabinet and the neighbour tests advance it.
  int placed = 0;
};

TEST_F(MurvenGaCabinet, TheFactoryMarksBothUnits) {
  // The factory is called directly, without a scene or a run, so these values are the ones the
  // object has at creation.
  const KessaDaObject cabinet = MakeKessaObject(TYPEID_MURVEN_GA_DREHTUERSCHRANK);
  ASSERT_NE(cabinet, nullptr);
  EXPECT_TRUE(cabinet->IfIsKey(KEY_DREHTUERSCHRANK_FAMILY));
  EXPECT_TRUE(cabinet->IfIsKey(KEY_GA_ELEMENT));
  EXPECT_EQ(cabinet->GetLongLocal(ATTR_NEIGHBOUR_CHECK, 0), 192);
  EXPECT_EQ(cabinet->GetDoubleLocal(ATTR_NEIGHBOUR_CHECK_VALUE, 0), 50.0);
  EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_21209, 0), 7);

  const KessaDaObject shelf = MakeKessaObject(TYPEID_MURVEN_GA_REGAL);
  ASSERT_NE(shelf, nullptr);
  // The same feature reads as 4 when taken as a long and as 4.0 when taken as a double.
  EXPECT_EQ(shelf->F_GL(FN_QX_ROOF_COMPLETE_SLANTED_NOT_ALLOWED_BITCODE_L, 0), 4);
  EXPECT_EQ(shelf->F_GD(FN_QX_ROOF_COMPLETE_SLANTED_NOT_ALLOWED_BITCODE_L, 0.0), 4.0);
  EXPECT_TRUE(shelf->ExistsDoubleLocal(ATTR_DOUBLE_10700));
  EXPECT_TRUE(shelf->ExistsDoubleLocal(ATTR_DOUBLE_10701));
  EXPECT_EQ(shelf->GetDoubleLocal(ATTR_DOUBLE_10700, -1), 0.0);
  EXPECT_EQ(shelf->GetDoubleLocal(ATTR_DOUBLE_10701, -1), 0.0);
  EXPECT_TRUE(shelf->IfIsKey(KEY_GA_ELEMENT));
  EXPECT_TRUE(shelf->IfIsKey(KEY_MASTER_OBJECT));
  EXPECT_EQ(shelf->GetLongLocal(ATTR_NEIGHBOUR_CHECK, 0), 192);
  EXPECT_EQ(shelf->GetDoubleLocal(ATTR_NEIGHBOUR_CHECK_VALUE, 0), 50.0);
}

// A room height of 0 is not checked; 2000 equals the cabinet's height and passes; only 1999 is
// lower and is flagged.
TEST_F(MurvenGaCabinet, ACabinetHigherThanTheRoomIsFlagged) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    double room;
    bool flagged;
  } cases[] = {{0.0, false}, {2000.0, false}, {1999.0, true}};
  for (const auto& c : cases) {
    // The room height is set on the scene root before each cabinet is placed, so each case runs
    // against its own value.
    scene.root()->AddDouble(ATTR_SCENE_DOUBLE_M10020, c.room, true);
    CPO_QX* cabinet = Cabinet("K1");

    scene.mc().HostRun(cabinet);

    const std::vector<std::string>& boxes = cabinet->RedBoxes();
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "raumhoeheZuNiedrig"), c.flagged ? 1 : 0) << c.room;
  }
}

// Four shelves actually fitted against two wanted gives a quantity of 2 on each of the three
// positions. The 50 in the first position matches the 650 maximum depth less the 600 depth.
TEST_F(MurvenGaCabinet, ExtraShelvesInANotchedReducedCabinetMakeThreeCustomPositions) {
  CPO_QX* cabinet = Cabinet("K1");
  cabinet->F_SL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, 4);
  cabinet->F_SL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 2);
  cabinet->F_SD(FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, 100.0);
  cabinet->AddDouble(ATTR_DIM_X_MAX, 1200.0, true);
  cabinet->AddDouble(ATTR_DIM_Y_MAX, 650.0, true);

  scene.mc().HostRun(cabinet);

  for (const char* pair : {"12.3", "80.0", "85.0"}) {
    const CPO_QX* position = KessaChild(cabinet, pair);
    ASSERT_NE(position, nullptr) << pair;
    EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "A0010.9P36") << pair;
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 2) << pair;
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, 0), 1) << pair;
  }
  EXPECT_EQ(KessaChild(cabinet, "12.3")->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0), 50.0);
  // When the custom positions are made, no shelf surcharge code is left on the cabinet.
  EXPECT_FALSE(cabinet->ExistsLongLocal(ATTR_SHELF_SURCHARGE_CODE));
}

// Here fewer shelves are fitted than wanted, so no custom positions are made. The code grows with
// the shortfall: one shelf short gives 101, two give 102, and none leaves the code unset, which
// reads as 0.
TEST_F(MurvenGaCabinet, NoExtraShelvesNoCustomPositionsButTheShelfSurchargeCode) {
  const struct {
    long target;
    long actual;
    long code;
  } cases[] = {{3, 2, 101}, {4, 2, 102}, {2, 2, 0}};
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet("K1");
    cabinet->F_SL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, c.target);
    cabinet->F_SL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, c.actual);
    cabinet->F_SD(FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, 100.0);
    cabinet->AddDouble(ATTR_DIM_X_MAX, 1200.0, true);

    scene.mc().HostRun(cabinet);

    EXPECT_EQ(KessaChild(cabinet, "12.3"), nullptr) << c.target;
    EXPECT_EQ(KessaChild(cabinet, "80.0"), nullptr) << c.target;
    EXPECT_EQ(cabinet->GetLongLocal(ATTR_SHELF_SURCHARGE_CODE, 0), c.code) << c.target;
  }
}

// K_201X_201 uses KOVARELIN and reads MK1, with MB1 as the base. T1's own type gives MT1 for both
// the row and the base. N1's type ANDERS is known to neither list, so its numbers stay empty, its
// complete number is a lone dot and marker 9 is added.
TEST_F(MurvenGaCabinet, TheRowNumbersFollowTheSearchTypes) {
  const struct {
    const char* article;
    const char* complete;
    const char* model;
    const char* base;
    std::vector<std::string> markers;
  } cases[] = {
      {"K_201X_201", "MK1.KX", "MK1", "MB1", {}},
      {"T1", "MT1.T1", "MT1", "MT1", {}},
      {"N1", ".", "", "", {"9"}},
  };
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet(c.article);

    scene.mc().HostRun(cabinet);

    EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete) << c.article;
    EXPECT_EQ(cabinet->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S), c.model) << c.article;
    EXPECT_EQ(cabinet->F_GS(FN_KESSA_SCHRANKREIHE_BASIS_MODNR_S), c.base) << c.article;
    EXPECT_EQ(Markers(cabinet), c.markers) << c.article;
  }
}

TEST_F(MurvenGaCabinet, AGlassFrameDoorGivesTheDressModelAsRowAndBaseModel) {
  CPO_QX* cabinet = Cabinet("K1");
  cabinet->AddString(kClipColourKey, "gold", true);
  // The door is marked with a key equal to its own type id.
  scene.Place(TYPEID_JT_GRELIND_GLASRAHMENTUER, "kessa", cabinet, {500, 20, 1900})
      ->AddKey(TYPEID_JT_GRELIND_GLASRAHMENTUER);

  scene.mc().HostRun(cabinet);

  // The glass frame door, together with the gold clip colour, selects the dress row MD1 for both
  // the row model and the base model, and the clip colour becomes the material of the crown cap.
  EXPECT_EQ(cabinet->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S), "MD1");
  EXPECT_EQ(cabinet->F_GS(FN_KESSA_SCHRANKREIHE_BASIS_MODNR_S), "MD1");
  EXPECT_EQ(cabinet->F_GS(FN_KESSA_GENLINE_KRANZ_ABDECKKAPPE_MATERIAL_S), "gold");
}

// Marking the carcass complete turns attachment role A into G. The body name drops the role
// suffix, the front takes hg_weiss from K1's fixed sequence and the carcass takes the
// complete-carcass finish grau.
TEST_F(MurvenGaCabinet, ACompleteCabinetIsABaseElementWithTheWholePairsOfItsFixedFinishes) {
  CPO_QX* cabinet = Cabinet("K1");
  cabinet->AddString(ATTR_GA_ROLE, "A", true);
  cabinet->AddKey(kCompleteCarcassKey);
  cabinet->AddString(kCompleteCarcassKey, "grau", true);

  scene.mc().HostRun(cabinet);

  EXPECT_EQ(cabinet->GetStringLocal(ATTR_GA_ROLE, ""), "G");
  ASSERT_NE(KessaChild(cabinet, "100.600"), nullptr);
  EXPECT_EQ(KessaChild(cabinet, "100.600")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "QAGE");
  EXPECT_EQ(cabinet->GetStringLocal(kFrontKey, ""), "hg_weiss");
  // The id "0" and the id "abc" name no attribute; the last id has no value.
  EXPECT_FALSE(cabinet->ExistsStringLocal(0));
  EXPECT_EQ(cabinet->GetStringLocal(kHandleKey, ""), "chrom");
  // The complete carcass finish becomes the carcass.
  EXPECT_EQ(cabinet->GetStringLocal(kCarcassKey, ""), "grau");
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

// Without the complete key the body name is the construction type joined to the role with an
// underscore, and the run sets both offsets.
TEST_F(MurvenGaCabinet, TheBodyIsNamedAfterConstructionTypeAndRole) {
  CPO_QX* cabinet = Cabinet("K1");
  cabinet->AddString(ATTR_GA_ROLE, "A", true);

  scene.mc().HostRun(cabinet);

  ASSERT_NE(KessaChild(cabinet, "100.600"), nullptr);
  EXPECT_EQ(KessaChild(cabinet, "100.600")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "QAGE_A");
  EXPECT_EQ(cabinet->GetDoubleLocal(ATTR_OFFSET_10756, 0), -15.0);
  EXPECT_EQ(cabinet->GetDoubleLocal(ATTR_OFFSET_10757, 0), -65.0);
}

// T1's front article MF1.FA1 joins the model row MF1 and the article row FA1, both for
// kov4_front_3, and the position takes the cabinet's 2000 height. A REGAL picture or a position
// the host refuses leaves no position, and in no case does the complete number change.
TEST_F(MurvenGaCabinet, TheFrontArticleOfThePictureIsOrderedUnlessThePictureIsAShelf) {
  const struct {
    const char* picture;
    bool refused;
    bool ordered;
  } cases[] = {{"kov4_front_3", false, true}, {"REGAL", false, false}, {"kov4_front_3", true, false}};
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet("T1");
    cabinet->AddString(kPictureKey, c.picture, true);
    if (c.refused) scene.faults().RefuseChild(cabinet, 234324, 34543);

    scene.mc().HostRun(cabinet);

    const CPO_QX* position = KessaChild(cabinet, "234324.34543");
    ASSERT_EQ(position != nullptr, c.ordered) << c.picture << c.refused;
    if (position != nullptr) {
      EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "MF1.FA1");
      EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 2000);
    }
    EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "MT1.T1") << c.picture << c.refused;
  }
}

// An article checked for its front picture allows the pictures 3 to 8 only; one checked for its front allows the
// high-gloss and glass fronts only. Each other choice is marked and ends the evaluation.
TEST_F(MurvenGaCabinet, AnArticleMarksAFrontPictureOrFrontItDoesNotAllow) {
  // KP carries the front-picture check and KH the high-gloss check; K1 carries neither, so no
  // marker is expected for it. A failed picture check gives marker 63 and a failed front check
  // gives marker 62.
  const struct {
    const char* article;
    const char* picture;
    const char* front;
    const char* marker;
  } cases[] = {
      {"KP", "kov4_front_3", "eiche", ""},
      {"KP", "kov4_front_4", "eiche", ""},
      {"KP", "kov4_front_5", "eiche", ""},
      {"KP", "kov4_front_6", "eiche", ""},
      {"KP", "kov4_front_7", "eiche", ""},
      {"KP", "kov4_front_8", "eiche", ""},
      {"KP", "kov4_front_2", "eiche", "63"},
      {"KP", "kov4_front_9", "eiche", "63"},
      {"KH", "kov4_front_2", "hg_weiss", ""},
      {"KH", "kov4_front_2", "hg_cappuccino", ""},
      {"KH", "kov4_front_2", "hg_fango", ""},
      {"KH", "kov4_front_2", "glanzsoftgrey", ""},
      {"KH", "kov4_front_2", "glas_kristallweiss", ""},
      {"KH", "kov4_front_2", "glas_seidengrau", ""},
      {"KH", "kov4_front_2", "glas_basalt", ""},
      {"KH", "kov4_front_2", "grauspiegel", ""},
      {"KH", "kov4_front_2", "eiche", "62"},
      {"KH", "kov4_front_2", "hg_grau", "62"},
      {"K1", "kov4_front_2", "eiche", ""},
  };
  for (const auto& c : cases) {
    // Labels each failure with its article, picture and front, since one loop covers all the
    // cases.
    SCOPED_TRACE(std::string(c.article) + " " + c.picture + " " + c.front);
    CPO_QX* cabinet = Cabinet(c.article);
    cabinet->AddString(kPictureKey, c.picture, true);
    cabinet->AddString(kFrontKey, c.front, true);

    scene.mc().HostRun(cabinet);

    // An empty marker text in the table means that no marker is expected.
    const std::vector<std::string> expected =
        std::string(c.marker).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.marker};
    EXPECT_EQ(Markers(cabinet), expected);
  }
}

// The attachment starts at x + 1000, right where the 1000-wide left cabinet ends. A left cabinet
// deeper by 50 flags code 10, an equal depth does not, and a left cabinet with form "1" is not
// plain and is passed over.
TEST_F(MurvenGaCabinet, AnAttachmentDeeperOrHigherThanItsPlainLeftNeighbourIsFlagged) {
  const struct {
    QxPoint left;
    const char* leftForm;
    bool flagged;
  } cases[] = {
      {{1000, 650, 2000}, "", true},
      {{1000, 600, 2000}, "", false},
      {{1000, 650, 2000}, "1", false},
  };
  for (const auto& c : cases) {
    const double x = 5000.0 * ++placed;
    CPO_QX* left = Cabinet("K1", c.left, QxPoint{x, 0, 0});
    left->F_SS(QX_CFT, c.leftForm);
    CPO_QX* attachment = Cabinet("K1", {1000, 600, 2000}, QxPoint{x + 1000, 0, 0});
    attachment->AddString(ATTR_GA_ROLE, "A", true);

    scene.mc().HostRun(attachment);

    const std::vector<std::string>& boxes = attachment->RedBoxes();
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "10"), c.flagged ? 1 : 0) << c.left.y << c.leftForm;
  }
}

// DIM_X_MAX of 1200 is wider than the 1000 cabinet, so besides the crown position MC1.KR1 a custom
// make SK9 is made from the kranz_1_DX row, and it points to the crown position's GUID.
TEST_F(MurvenGaCabinet, TheCrownIsPricedWithItsCustomMakeLinkedToIt) {
  CPO_QX* cabinet = Cabinet("K1");
  cabinet->AddString(kCrownKey, "kranz_1", true);
  cabinet->AddDouble(ATTR_DIM_X_MAX, 1200.0, true);

  scene.mc().HostRun(cabinet);

  const CPO_QX* crown = KessaChild(cabinet, "743535.553");
  ASSERT_NE(crown, nullptr);
  EXPECT_EQ(crown->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "MC1.KR1");
  EXPECT_EQ(crown->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
  const CPO_QX* custom = KessaChild(cabinet, "23465.4565434");
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "SK9");
  EXPECT_EQ(custom->GetStringLocal(ATTR_REFERENCE_GUID, ""), crown->GetGUID());
}

// When the host refuses the crown position, the custom make is still made but carries no
// reference. A cabinet with no DIM_X_MAX gets its crown position but no custom make.
TEST_F(MurvenGaCabinet, ACrownCustomMakeWithoutCrownPositionIsNotLinkedAndAFullWidthCabinetHasNone) {
  CPO_QX* refused = Cabinet("K1");
  refused->AddString(kCrownKey, "kranz_1", true);
  refused->AddDouble(ATTR_DIM_X_MAX, 1200.0, true);
  scene.faults().RefuseChild(refused, 743535, 553);
  CPO_QX* fullWidth = Cabinet("K1");
  fullWidth->AddString(kCrownKey, "kranz_1", true);

  scene.mc().HostRun(refused);
  scene.mc().HostRun(fullWidth);

  ASSERT_NE(KessaChild(refused, "23465.4565434"), nullptr);
  EXPECT_FALSE(KessaChild(refused, "23465.4565434")->ExistsStringLocal(ATTR_REFERENCE_GUID));
  EXPECT_NE(KessaChild(fullWidth, "743535.553"), nullptr);
  EXPECT_EQ(KessaChild(fullWidth, "23465.4565434"), nullptr);
}

// Hiding the crown sets the suffix and the flag, and it leaves a volume 40 lower than the cabinet,
// the crown height from KRANZ_DZ: 2000 - 40 = 1960. Setting the request to 0 removes both the
// suffix and the flag again.
TEST_F(MurvenGaCabinet, AHiddenCrownLeavesAPlainVolumeOfTheCabinetWithoutIt) {
  CPO_QX* cabinet = Cabinet("K1");
  cabinet->AddLong(ATTR_LONG_4001225, 1, true);

  scene.mc().HostRun(cabinet);

  EXPECT_EQ(cabinet->F_GS(FN_KESSA_KRANZ_AUSBLENDEN_S), "_OHNEKRANZ");
  EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_10740, 0), 1);
  EXPECT_TRUE(cabinet->IfIsKey(ATTR_LONG_4001225));
  const CPO_QX* volume = KessaChild(cabinet, "3453.0");
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(volume->GetDim(), (QxPoint{1000, 600, 1960}));

  cabinet->AddLong(ATTR_LONG_4001225, 0, true);
  scene.mc().HostRun(cabinet);

  EXPECT_FALSE(cabinet->FeatureExistsFeatureLocal(FN_KESSA_KRANZ_AUSBLENDEN_S));
  EXPECT_FALSE(cabinet->ExistsLongLocal(ATTR_LONG_10740));
}

// A plain volume the host refuses does not stop the run; the flag is still set and no diagnostic
// is recorded.
TEST_F(MurvenGaCabinet, AHiddenCrownWithoutPlainVolumeFromTheHostGoesOn) {
  CPO_QX* cabinet = Cabinet("K1");
  cabinet->AddLong(ATTR_LONG_4001225, 1, true);
  scene.faults().RefuseChild(cabinet, 3453, 0);

  scene.mc().HostRun(cabinet);

  EXPECT_EQ(KessaChild(cabinet, "3453.0"), nullptr);
  EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_10740, 0), 1);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

// The neighbour is marked as a corner cabinet by type code X_DT_SK and touches the cabinet on the
// side given. With picture kov5_front_3, hinge L against a corner on the right and hinge R against
// one on the left are flagged; with picture kov5_front_2 nothing is flagged.
TEST_F(MurvenGaCabinet, AHingeSideOpeningAgainstACornerCabinetIsFlagged) {
  const struct {
    const char* picture;
    const char* hinge;
    bool rightNeighbour;
    const char* code;
  } cases[] = {
      {"kov5_front_3", "L", true, "eckanbauanschlagrechts"},
      {"kov5_front_3", "R", false, "eckanbauanschlaglinks"},
      {"kov5_front_2", "L", true, ""},
  };
  for (const auto& c : cases) {
    const double x = 5000.0 * ++placed;
    CPO_QX* cabinet = Cabinet("K1", {1000, 600, 2000}, QxPoint{x, 0, 0});
    CPO_QX* corner = Cabinet("K1", {1000, 600, 2000}, QxPoint{c.rightNeighbour ? x + 1000 : x - 1000, 0, 0});
    corner->AddString(ATTR_TYPE_CODE_3, "X_DT_SK", true);
    cabinet->AddString(kPictureKey, c.picture, true);
    cabinet->AddString(ATTR_HINGE_SIDE, c.hinge, true);

    scene.mc().HostRun(cabinet);

    const std::vector<std::string>& boxes = cabinet->RedBoxes();
    // Only the two corner codes are compared, so red boxes from other checks do not upset the
    // case.
    const std::set<std::string> corner_codes = {"eckanbauanschlagrechts", "eckanbauanschlaglinks"};
    std::vector<std::string> found;
    for (const std::string& box : boxes) {
      if (corner_codes.count(box) != 0) found.push_back(box);
    }
    EXPECT_EQ(found, std::string(c.code).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.code})
        << c.picture << c.hinge;
  }
}

}  // namespace

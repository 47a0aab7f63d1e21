// The GRELIND sliding-door wardrobe: the model and article numbers by the program's search types with their red
// boxes, the passe-partout frame and its order line, the handle colour, the lighting key by the topmost width, the
// depth-586 values and the room-height check.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Loads program GS, places one wardrobe per case through Wardrobe() with fixed finishes and a
// chosen article, size and handle, runs the host evaluation and checks the model and article
// numbers, red boxes, the passe-partout frame "10.2" and its order line "101.1", published
// features, keys and the print outline. The article number picks which scoped "GS-ctp" rows apply,
// so each case's article selects its search tags and constants. WardrobeWithPassepartout() adds
// type PP1, whose constants size the frame; the order line takes its article from the
// "GS-aufpreise" row, looked up by the wardrobe's own width. Some tests make the scene refuse a
// child to show which refusals end the evaluation.
constexpr long kCarcassKey = 4100500;
constexpr long kFrontKey = 4100501;
constexpr long kFrontTypeKey = 4100502;
constexpr long kHandleKey = 4100503;
constexpr long kLightingKey = 4100504;
constexpr long kPassepartoutKey = 4100703;
constexpr long kSlidingPassepartoutKey = 4100704;

// Program "GS": the article number scopes the search-type tags and the constants of each case.
const std::map<std::string, KessaTables> kData = {
    {"GS",
     {{"GS-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_KORPUS~~500\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT~~501\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT_TYP~~502\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_GRIFF~~503\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_BELEUCHTUNG_TYP~~504\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~PASSEPARTOUT_TYP~~703\n"
       "*~CTP_KESSA_KRANZPP_HOEHE_DZ_D~PP1~~50\n"
       "*~CTP_KESSA_KRANZPP_UEBERSTAND_DX_D~PP1~~20\n"
       "*~CTP_KESSA_KRANZPP_VORZUG_DY_D~PP1~~10\n"
       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~K3W2\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~K3W2\n"
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~DV1~DUVA\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~MODNR_UMLEITUNG_PASSEPARTOUT~GMR~GMU\n"
       "SV1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~SOVEL_SCHWEBER\n"
       "SV1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~SOVEL_SCHWEBER\n"
       "SV2~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~SOVEL_SCHWEBER\n"
       "SV2~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~SOVEL_SCHWEBER\n"
       "KG1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT_GRIFF\n"
       "KG1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT_GRIFF\n"
       "KG1~CTP_KESSA_INFOKONSTANTE_S~GRIFFPRUEFUNG_MODNR_HINWEIS~schwarz~ja\n"
       "KG2~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT_GRIFF\n"
       "KG2~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT_GRIFF\n"
       "GO1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~GORMALIK\n"
       "GO1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~GORMALIK\n"
       "GO1~CTP_KESSA_INFOKONSTANTE_S~FRONT_TYP~eiche~farbglas\n"
       "GO1~CTP_KESSA_INFOKONSTANTE_L~FRONTTYP_WAEHLBARKEIT_GESPERRT~glas_GO1~1\n"
       "GO1~CTP_KESSA_INFOKONSTANTE_L~FRONTTYP_WAEHLBARKEIT_FARBGLAS_GESPERRT~glas_GO1~1\n"
       "GO2~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~GORMALIK\n"
       "GO2~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~GORMALIK\n"
       "GO2~CTP_KESSA_INFOKONSTANTE_S~FRONT_TYP~eiche~spiegel\n"
       "GO2~CTP_KESSA_INFOKONSTANTE_L~FRONTTYP_WAEHLBARKEIT_GESPERRT~glas_GO2~1\n"
       "GO2~CTP_KESSA_INFOKONSTANTE_L~FRONTTYP_WAEHLBARKEIT_FARBGLAS_GESPERRT~glas_GO2~1\n"
       "XX~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KEIN\n"
       "XX~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~UNBEKANNT\n"
       "T3~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~31TD\n"
       "T4~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT\n"
       "T5~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~DUVA\n"
       "HK1~CTP_KESSA_INFOKONSTANTE_L~GRIFFFARBE_KORPUSFARBE~4000234~1\n"
       "HK1~CTP_KESSA_INFOKONSTANTE_L~GRIFFFARBE_KORPUSFARBE_GESPERRT~4000234~1\n"
       "HK2~CTP_KESSA_INFOKONSTANTE_L~GRIFFFARBE_KORPUSFARBE~4000234~1\n"
       "HK2~CTP_KESSA_INFOKONSTANTE_L~GRIFFFARBE_KORPUSFARBE_GESPERRT~4000234~2\n"
       "SP1~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~PASSEPARTOUT_SCHWEBER_TYP~~704\n"},
      {"GS-ausfuehrungen",
       "500~4100500\n501~4100501\n502~4100502\n503~4100503\n504~4100504\n703~4100703\n704~4100704\n"},
      {"GS-progproperties", "4100501~eiche~~~~~holz~glanz\n"},
      {"GS-aufpreise", "PPA~PP1_Schweber~1000~2000~2000~2400\n"},
      {"GS-q-modellnr",
       "GMH~weiss~eiche~glas~chrom\n"
       "GMG~weiss~eiche~glas\n"
       "GMD~weiss~weiss\n"
       "GMR~weiss~eiche~messing\n"
       "GM1~weiss~eiche~chrom\n"
       "GM2~weiss~eiche~griff_korpus\n"
       "GMK~weiss~eiche~\n"},
      {"GS-q-artnr",
       "ASV~SV2~glanz\n"
       "AKG~KG1~holz\n"
       "AG2~spiegel~glas~GO2~led\n"}}},
    {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}},
};

// Fixture owning the scene and the test data, with the library registered on the scene's
// controller once both are built.
class SchweberGrelind : public ::testing::Test {
 protected:
  SchweberGrelind() { RegisterKessaLibrary(scene.mc()); }

  // Every wardrobe gets carcass weiss, front eiche, front type glas, lighting led and the given
  // handle, as values without keys.
  CPO_QX* Wardrobe(const std::string& article, QxPoint dim = {1500, 600, 2200}, const std::string& handle = "chrom") {
    CPO_QX* wardrobe = scene.Place(TYPEID_GRELIND_SCHWEBER, "kessa", nullptr, dim);
    wardrobe->AddString(ATTR_PROGRAM_CODE, "GS", true);
    wardrobe->AddString(ATTR_ARTICLE_NO, article, true);
    wardrobe->AddString(kCarcassKey, "weiss", true);
    wardrobe->AddString(kFrontKey, "eiche", true);
    wardrobe->AddString(kFrontTypeKey, "glas", true);
    wardrobe->AddString(kHandleKey, handle, true);
    wardrobe->AddString(kLightingKey, "led", true);
    return wardrobe;
  }

  // PP1 sets the frame constants: height 50, overhang 20, forward offset 10.
  CPO_QX* WardrobeWithPassepartout(const std::string& article, const std::string& handle = "chrom") {
    CPO_QX* wardrobe = Wardrobe(article, {1500, 600, 2200}, handle);
    wardrobe->AddString(kPassepartoutKey, "PP1", true);
    return wardrobe;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

// Collects the vertices of the wardrobe's print polyline; the tests compare its two corner points.
std::vector<QxPoint> Outline(const CPO_QX* wardrobe) {
  std::vector<QxPoint> points;
  for (const QxPolylineVertex& v : dynamic_cast<const CPO_MASTERPO*>(wardrobe)->GetPrintPolyline().Vertices()) {
    points.push_back(v.point);
  }
  return points;
}

using RedBoxes = std::vector<std::string>;

// SV1 and SV2 match model GM1 on weiss, eiche, chrom; only SV2 has an article row, found by
// "glanz" from "GS-progproperties". KG1 with schwarz finds no model but has a handle hint; KG2 has
// neither hint nor article row and gets "9" twice. GO2 with chrom matches GMH over GMG, and GO1
// with messing keeps GMG.
TEST_F(SchweberGrelind, TheSearchTypesChooseModelAndArticleWithTheirRedBoxes) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    const char* article;
    const char* handle;
    const char* complete;
    RedBoxes redBoxes;
  } cases[] = {
      // No article row: red box "9", and the own article number stands in.
      {"SV1", "chrom", "GM1.SV1", {"9"}},
      {"SV2", "chrom", "GM1.ASV", {}},
      // No model, but the handle has a hint: the hint instead of "9".
      {"KG1", "schwarz", ".AKG", {"hinweisTumoGriffSchwarz"}},
      {"KG2", "schwarz", ".KG2", {"9", "9"}},
      {"K3", "chrom", "GM1.K3", {}},
      // The handle query wins over the first one; a miss keeps the first.
      {"GO2", "chrom", "GMH.AG2", {}},
      // No article for the front type: no fallback; both locks of a "farbglas" front.
      {"GO1", "messing", "GMG.", {"gormalik_front_nicht_spiegel", "gormalik_front_nicht_spiegel_farbglas"}},
      {"XX", "chrom", ".XX", {"9"}},
      // The other tags that ask by carcass, front and handle, and those that ask by carcass and front.
      {"T3", "chrom", "GM1.T3", {}},
      {"T4", "chrom", "GMK.T4", {}},
      {"T5", "chrom", "GMK.T5", {}},
  };
  for (const auto& c : cases) {
    CPO_QX* wardrobe = Wardrobe(c.article, {1500, 600, 2200}, c.handle);

    scene.mc().HostRun(wardrobe);

    EXPECT_EQ(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete) << c.article;
    EXPECT_EQ(wardrobe->RedBoxes(), c.redBoxes) << c.article;
  }
}

TEST_F(SchweberGrelind, TheGormalikFrontTypeIsPublished) {
  CPO_QX* wardrobe = Wardrobe("GO2");

  scene.mc().HostRun(wardrobe);

  // GO2's FRONT_TYP row maps front eiche to "spiegel"; the two other features come from the
  // "GS-progproperties" row for eiche.
  EXPECT_EQ(wardrobe->F_GS(FN_KESSA_BG_FRONTTYPE_S, "", 0, false, false), "spiegel");
  EXPECT_EQ(wardrobe->F_GS(FN_KESSA_FRONT_AUSFFAM_S, "", 0, false, false), "holz");
  EXPECT_EQ(wardrobe->F_GS(FN_KESSA_FRONTOBERFLAECHE_S, "", 0, false, false), "holz");
}

// Frame size traced from PP1: width 1500 + 2 × 20 = 1540, height 2200 + 50 = 2250, placed at x =
// -20 and y = -10. The order line joins the model found for the frame with the surcharge article
// PPA.
TEST_F(SchweberGrelind, ThePassepartoutStandsAroundTheWardrobeWithItsOrderLine) {
  const struct {
    const char* article;
    const char* handle;
    const char* line;
  } cases[] = {
      {"K3", "chrom", "GM1.PPA"},
      // "DUVA" finds the passe-partout's model by the carcass alone.
      {"DV1", "chrom", "GMD.PPA"},
      // The program redirects the model found.
      {"K3", "messing", "GMU.PPA"},
  };
  for (const auto& c : cases) {
    // The passe-partout type is added on top of the usual finishes before the run.
    CPO_QX* wardrobe = WardrobeWithPassepartout(c.article, c.handle);

    scene.mc().HostRun(wardrobe);

    const CPO_QX* frame = KessaChild(wardrobe, "10.2");
    ASSERT_NE(frame, nullptr) << c.line;
    EXPECT_EQ(frame->GetDim(), (QxPoint{1540, 600, 2250})) << c.line;
    EXPECT_EQ(frame->GetPos(), (QxPoint{-20, -10, 0})) << c.line;
    EXPECT_EQ(frame->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "PP1_Schweber") << c.line;
    const CPO_QX* line = KessaChild(wardrobe, "101.1");
    ASSERT_NE(line, nullptr) << c.line;
    EXPECT_EQ(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.line);
    // The order line carries the frame's width and height, with depth 0.
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 1540) << c.line;
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Y, -1), 0) << c.line;
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1), 2250) << c.line;
    // The outline spans the frame's width and height but keeps y from 0 to 600, not the frame's
    // -10.
    EXPECT_EQ(Outline(wardrobe), (std::vector<QxPoint>{{-20, 0, 0}, {1520, 600, 2250}})) << c.line;
    const RedBoxes& boxes = wardrobe->RedBoxes();
    // Within the surcharge row's range, so no "not available" box is expected.
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "passepartoutnichterhaeltlich"), 0) << c.line;
  }
}

// PP_0 and an empty type give neither frame nor line and leave the outline at the wardrobe's box;
// PP1 at width 2100 gives a frame but no surcharge row, so no line and one red box.
TEST_F(SchweberGrelind, WithoutPassepartoutOrItsSurchargeThereIsNoOrderLine) {
  const struct {
    const char* type;
    QxPoint dim;
    bool frame;
    RedBoxes redBoxes;
  } cases[] = {
      {"PP_0", {1500, 600, 2200}, false, {}},
      {"", {1500, 600, 2200}, false, {}},
      // The surcharge row is found by the wardrobe's own width, not the frame's.
      {"PP1", {2100, 600, 2200}, true, {"passepartoutnichterhaeltlich"}},
  };
  for (const auto& c : cases) {
    CPO_QX* wardrobe = Wardrobe("K3", c.dim);
    wardrobe->AddString(kPassepartoutKey, c.type, true);

    scene.mc().HostRun(wardrobe);

    EXPECT_EQ(KessaChild(wardrobe, "10.2") != nullptr, c.frame) << c.type;
    EXPECT_EQ(KessaChild(wardrobe, "101.1"), nullptr) << c.type;
    EXPECT_EQ(wardrobe->RedBoxes(), c.redBoxes) << c.type;
    if (!c.frame) {
      EXPECT_EQ(Outline(wardrobe), (std::vector<QxPoint>{{0, 0, 0}, c.dim})) << c.type;
    }
  }
}

// The SP1 row activates the sliding-door passe-partout property, whose PP1 then replaces the PP_0
// of the other key.
TEST_F(SchweberGrelind, TheSlidingDoorPassepartoutTypeWinsWhereTheProgramHasIt) {
  CPO_QX* wardrobe = Wardrobe("SP1");
  wardrobe->AddString(kPassepartoutKey, "PP_0", true);
  wardrobe->AddString(kSlidingPassepartoutKey, "PP1", true);

  scene.mc().HostRun(wardrobe);

  ASSERT_NE(KessaChild(wardrobe, "10.2"), nullptr);
  EXPECT_EQ(KessaChild(wardrobe, "10.2")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "PP1_Schweber");
}

// Refusing the order line leaves it out, while the frame, child "160.1", the article number and an
// empty diagnostics list show that the evaluation went on.
TEST_F(SchweberGrelind, APositionTheHostDoesNotGiveIsLeftOutAndTheRunGoesOn) {
  CPO_QX* wardrobe = WardrobeWithPassepartout("K3");
  scene.faults().RefuseChild(wardrobe, 101, 1);

  scene.mc().HostRun(wardrobe);

  EXPECT_EQ(KessaChild(wardrobe, "101.1"), nullptr);
  EXPECT_NE(KessaChild(wardrobe, "10.2"), nullptr);
  EXPECT_NE(KessaChild(wardrobe, "160.1"), nullptr);
  EXPECT_EQ(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "GM1.K3");
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

// Refusing the frame instead ends the evaluation: no child "160.0" and no complete article number,
// so the "none" default comes back.
TEST_F(SchweberGrelind, AFrameTheHostDoesNotGiveEndsTheRun) {
  CPO_QX* wardrobe = WardrobeWithPassepartout("K3");
  scene.faults().RefuseChild(wardrobe, 10, 2);

  scene.mc().HostRun(wardrobe);

  EXPECT_EQ(KessaChild(wardrobe, "160.0"), nullptr);
  EXPECT_EQ(wardrobe->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "none"), "none");
}

// HK1 and HK2 both map the carcass-colour handle to carcass weiss; lock value 1 on HK1 adds a red
// box, and lock value 2 on HK2 adds none. K3 has no rows and keeps the handle string.
TEST_F(SchweberGrelind, AHandleInCarcassColourTakesTheCarcassFinishWhereTheProgramSays) {
  const struct {
    const char* article;
    const char* material;
    RedBoxes redBoxes;
  } cases[] = {
      {"HK1", "weiss", {"griffoptionkorpusfarbe"}},
      {"HK2", "weiss", {}},
      {"K3", "griff_korpus", {}},
  };
  for (const auto& c : cases) {
    CPO_QX* wardrobe = Wardrobe(c.article, {1500, 600, 2200}, "griff_korpus");

    scene.mc().HostRun(wardrobe);

    EXPECT_EQ(wardrobe->F_GS(FN_KESSA_GRIFFMATERIAL_S, "", 0, false, false), c.material) << c.article;
    EXPECT_EQ(wardrobe->RedBoxes(), c.redBoxes) << c.article;
  }
}

// At width 1799 no key; at 1800 the key but the long stays; from 1801 the long is also removed and
// the lighting child gets its string.
TEST_F(SchweberGrelind, TheLightingKeyNeedsATopmostObjectOf1800AndTheRequestMore) {
  const struct {
    double width;
    bool key;
    bool consumed;
  } cases[] = {{1799.0, false, false}, {1800.0, true, false}, {1801.0, true, true}};
  for (const auto& c : cases) {
    CPO_QX* wardrobe = Wardrobe("K3", {c.width, 600, 2200});
    CPO_QX* lighting = scene.Place(TYPEID_EIGENSCH_INNENBELEUCHTUNG, "kessa", wardrobe, {100, 100, 10});
    // The lighting child carries its own type id as a key.
    lighting->AddKey(TYPEID_EIGENSCH_INNENBELEUCHTUNG);
    wardrobe->AddLong(ATTR_LONG_4001181, 1, true);

    scene.mc().HostRun(wardrobe);

    EXPECT_EQ(wardrobe->IfIsKey(ATTR_LONG_4001181), c.key) << c.width;
    EXPECT_EQ(wardrobe->ExistsLongLocal(ATTR_LONG_4001181), !c.consumed) << c.width;
    EXPECT_EQ(lighting->GetStringLocal(ATTR_STRING_4001005, ""), c.consumed ? "innenbeleuchtung" : "") << c.width;
  }
}

// Both 586 and 586.0005 are expected to write 680 and 0; at 600 neither value is written.
TEST_F(SchweberGrelind, TheStandardDepthWritesTheDepthWithFronts) {
  const struct {
    double depth;
    bool written;
  } cases[] = {{586.0, true}, {586.0005, true}, {600.0, false}};
  for (const auto& c : cases) {
    CPO_QX* wardrobe = Wardrobe("K3", {1500, c.depth, 2200});

    scene.mc().HostRun(wardrobe);

    EXPECT_EQ(wardrobe->GetDoubleLocal(ATTR_DOUBLE_10573, -1.0), c.written ? 680.0 : -1.0) << c.depth;
    EXPECT_EQ(wardrobe->GetDoubleLocal(ATTR_DOUBLE_10726, -1.0), c.written ? 0.0 : -1.0) << c.depth;
  }
}

// With room height 2500, height 2400.5 comes within 100 and is flagged while 2400 is not; room
// height 0 flags nothing, even at 3000.
TEST_F(SchweberGrelind, AWardrobeWithin100MillimetresOfTheRoomHeightIsFlagged) {
  const struct {
    double room;
    double height;
    bool flagged;
  } cases[] = {{2500.0, 2400.5, true}, {2500.0, 2400.0, false}, {0.0, 3000.0, false}};
  for (const auto& c : cases) {
    // The room height sits on the scene root and each case writes it again before placing its
    // wardrobe.
    scene.root()->AddDouble(ATTR_SCENE_DOUBLE_M10020, c.room, true);
    CPO_QX* wardrobe = Wardrobe("K3", {1500, 600, c.height});

    scene.mc().HostRun(wardrobe);

    const RedBoxes& boxes = wardrobe->RedBoxes();
    EXPECT_EQ(std::find(boxes.begin(), boxes.end(), "raumhoeheToleranz") != boxes.end(), c.flagged)
        << c.room << " " << c.height;
  }
}

}  // namespace

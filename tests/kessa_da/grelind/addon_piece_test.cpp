// The GRELIND add-on piece and the top unit on it: the support by shelf elements below, the beds beside that the top
// unit turns to, the numbers by the search tags, the lighting's height over repeated evaluations, the plinth, and the
// pair flags of pieces and top units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

namespace {

// Finish properties 700 carcass, 701 front, 702 set-off, 703 lighting, 704 handle type, 705 handle, held under the
// keys 4700000 + property; the top unit reads carcass and set-off under its own row names.
constexpr long kCarcass = 4700700;
// Each key is 4700000 plus the finish property, so 702 becomes 4700702.
constexpr long kSetOff = 4700702;
constexpr long kLighting = 4700703;

KessaTables AddonTables() {
  std::string ctp = KessaActiveFinishRows({{"BEIMOEBEL_KORPUS", 700},
                                           {"KORPUS", 700},
                                           {"BEIMOEBEL_FRONT", 701},
                                           {"BEIMOEBEL_ABSETZUNG", 702},
                                           {"ABSETZUNG", 702},
                                           {"BEIMOEBEL_BELEUCHTUNG", 703},
                                           {"BEIMOEBEL_GRIFFTYP", 704},
                                           {"BEIMOEBEL_GRIFF", 705}});
  // Article tag KORPUS applies to every article and GAWI to G1. Model tags default to
  // KORPUS_ABSETZUNG and are overridden per article, with X1 tagged UNBEKANNT. P1 and A3 are pair
  // articles, S1 takes the plinth, and A1 and A2 are single articles 1 and 2. Lighting led_1 adds
  // 30 to the height.
  ctp +=
      "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS\n"
      "G1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~GAWI\n"
      "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_ABSETZUNG\n"
      "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~K1~KORPUS\n"
      "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~U1~KORPUS_UNI_GRIFF\n"
      "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~F1~KORPUS_FRONT_GRIFF\n"
      "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~X1~UNBEKANNT\n"
      "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~G1~GAWI\n"
      "*~CTP_KESSA_INFOKONSTANTE_S~INNENFARBE~weiss~iw\n"
      "*~CTP_KESSA_BEIMOEBEL_BELEUCHTUNG_ZUSATZ_DZ_D~led_1~~30\n"
      "*~CTP_KESSA_INFOKONSTANTE_L~P1~PAARARTIKEL~1\n"
      "*~CTP_KESSA_INFOKONSTANTE_L~SOCKELUEBERTRAGUNG~S1~1\n"
      "*~CTP_KESSA_INFOKONSTANTE_L~AUFSATZ_EINZELARTIKEL~A1~1\n"
      "*~CTP_KESSA_INFOKONSTANTE_L~AUFSATZ_EINZELARTIKEL~A2~2\n"
      "*~CTP_KESSA_INFOKONSTANTE_L~A3~PAARARTIKEL~1\n";
  return {
      {"GR1-ctp", ctp},
      {"GR1-ausfuehrungen", "700~4700700\n701~4700701\n702~4700702\n703~4700703\n704~4700704\n705~4700705\n"},
      {"GR1-q-modellnr",
       "MK~weiss~~\nMKA~weiss~matt~\nMKU~weiss~weiss~knopf\nMFG~weiss~eiche~chrom\nMGA~weiss~matt~knopf\n"},
      {"GR1-q-artnr", "AG~G1~matt\n"},
      {"GR1-aufpreise", "SO1~SCHRANKSOCKEL~0~2000~0~1000\n"},
  };
}

class AddonGrelindScene : public ::testing::Test {
 protected:
  // The global row marks every "-aufpreise" table as a two-range table, which is how the plinth
  // row SO1 is read.
  AddonGrelindScene() : data({{"GR1", AddonTables()}, {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}}}) {
    RegisterKessaLibrary(scene.mc());
  }

  // Every object placed this way gets the same finishes: carcass weiss, front eiche, set-off matt,
  // lighting ohne, handle type knopf, handle chrom. The model and surcharge numbers in the tests
  // follow from these values.
  CPO_QX* Place(const std::string& id, long type, const std::string& article, QxPoint dim, QxPoint pos) {
    CPO_QX* object = scene.PlaceNamed(id, type, "kessa", nullptr, dim, pos);
    object->AddString(ATTR_PROGRAM_CODE, "GR1", true);
    object->AddString(ATTR_ARTICLE_NO, article, true);
    object->AddString(kCarcass, "weiss", true);
    object->AddString(4700701, "eiche", true);
    object->AddString(kSetOff, "matt", true);
    object->AddString(kLighting, "ohne", true);
    object->AddString(4700704, "knopf", true);
    object->AddString(4700705, "chrom", true);
    return object;
  }
  // A piece is 800 wide, 450 deep and 600 high, with article B1 unless another is given.
  CPO_QX* Piece(const std::string& id, double x, double z = 0.0, const std::string& article = "B1") {
    return Place(id, TYPEID_GRELIND_BEIMOEBEL, article, {800, 450, 600}, {x, 0, z});
  }
  // Unlike Place, this sets neither program nor finishes.
  CPO_QX* Other(const std::string& id, long type, QxPoint dim, QxPoint pos) {
    return scene.PlaceNamed(id, type, "kessa", nullptr, dim, pos);
  }
  void Pass() { scene.mc().Evaluate(); }

  // Reads the z of the body child "10.0", which drops to -20 on shelf elements.
  static double BodyZ(const CPO_QX* piece) { return KessaChild(piece, "10.0")->GetPosZ(); }
  // A missing feature reads as -1.
  static long Feature(const CPO_QX* object, const char* name) { return object->F_GL(name, -1); }

  QxTestScene scene;
  KessaTestData data;
};

// A shelf element below the piece: where it starts along the piece, how wide it is, and its depth half (0 front,
// 1 back; -1 the whole depth).
struct Shelf {
  double from;
  double width;
  int half = -1;
};

// A piece at z 400 on 400-high shelf elements lowers its body to -20. It gets red box "49" when
// the shelves leave a gap: 0-380 plus 400-780 fails, while 0-400 plus 400-795 passes. Two
// half-depth contacts over 0-400 count as one 400 span, so they fail too. With no shelf the body
// stays at 0.
TEST_F(AddonGrelindScene, ShelfElementsBelowLowerTheBodyAndMustCarryTheWidth) {
  const struct {
    const char* name;
    std::vector<Shelf> below;
    bool redBox;
    double bodyZ;
  } cases[] = {
      {"0-400 and 400-795", {{0, 400}, {400, 395}}, false, -20},
      {"0-380 and 400-780", {{0, 380}, {400, 380}}, true, -20},
      {"from -20 beyond the width", {{-20, 900}}, false, -20},
      {"two contacts over 0-400 count once", {{0, 400, 0}, {0, 400, 1}}, true, -20},
      {"no shelf element", {}, false, 0},
  };
  std::vector<CPO_QX*> pieces;
  double x = 0.0;
  for (const auto& c : cases) {
    // The cases stand 5000 apart, so one case's shelves never reach another's piece.
    x += 5000.0;
    int n = 0;
    for (const Shelf& s : c.below) {
      // A half-depth shelf is 225 deep, and the back half starts at y 225.
      const double depth = s.half < 0 ? 450.0 : 225.0;
      Other(std::string(c.name) + " shelf " + std::to_string(n++), TYPEID_GRELIND_REGALELEMENT, {s.width, depth, 400},
            {x + s.from, s.half == 1 ? 225.0 : 0.0, 0});
    }
    pieces.push_back(Piece(c.name, x, 400));
  }
  Pass();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(pieces[i]->RedBoxes(), cases[i].redBox ? std::vector<std::string>{"49"} : std::vector<std::string>{});
    EXPECT_EQ(BodyZ(pieces[i]), cases[i].bodyZ);
  }
}

// On a shelf the chosen plinth lifts the body from -20 to -10. It adds the child "Schranksockel"
// and one position "MKA.SO1" from the two-range surcharge table. Without the choice, S1 only
// offers ATTR_LONG_4001205.
TEST_F(AddonGrelindScene, TheChosenPlinthLiftsTheBodyAndOrdersItsSurcharge) {
  Other("shelf", TYPEID_GRELIND_REGALELEMENT, {800, 450, 400}, {0, 0, 0});
  CPO_QX* onShelf = Piece("plinth on shelf", 0, 400, "S1");
  onShelf->AddLong(ATTR_LONG_4001205, 1, true);
  CPO_QX* offered = Piece("plinth offered", 5000, 0, "S1");
  Pass();

  EXPECT_EQ(BodyZ(onShelf), -10);
  const CPO_QX* plinth = KessaChild(onShelf, "13656.0");
  ASSERT_NE(plinth, nullptr);
  EXPECT_EQ(plinth->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Schranksockel");
  EXPECT_EQ(KessaPositions(onShelf), (std::set<KessaPosition>{{"14356.12453", "MKA.SO1", 1}}));

  EXPECT_EQ(BodyZ(offered), 0);
  EXPECT_TRUE(offered->IfIsKey(ATTR_LONG_4001205));
  EXPECT_EQ(KessaChild(offered, "13656.0"), nullptr);
  EXPECT_TRUE(KessaPositions(offered).empty());
}

// The GRELIND bed ends at 2000 where the piece starts, and the MURVEN bed starts at 2800 where it
// ends, so both features become 1. Pieces on both sides of a piece leave both features at 0.
TEST_F(AddonGrelindScene, BedsOfEitherLineBesideThePieceSetItsBedFeatures) {
  CPO_QX* between = Piece("between beds", 2000);
  Other("grelind bed", TYPEID_GRELIND_BETT, {1000, 2000, 400}, {1000, 0, 0});
  Other("murven bed", TYPEID_MURVEN_BETT, {1000, 2000, 400}, {2800, 0, 0});
  CPO_QX* besidePieces = Piece("beside pieces", 10000);
  Piece("left piece", 9200);
  Piece("right piece", 10800);
  Pass();

  EXPECT_EQ(Feature(between, FN_KESSA_GRELIND_NACHBAR_BETT_LI_S), 1);
  EXPECT_EQ(Feature(between, FN_KESSA_GRELIND_NACHBAR_BETT_RE_S), 1);
  EXPECT_EQ(Feature(besidePieces, FN_KESSA_GRELIND_NACHBAR_BETT_LI_S), 0);
  EXPECT_EQ(Feature(besidePieces, FN_KESSA_GRELIND_NACHBAR_BETT_RE_S), 0);
}

// B1 takes the default KORPUS_ABSETZUNG model tag, so carcass weiss and set-off matt give "MKA".
// X1's UNBEKANNT finds no model, giving ".X1". G1's GAWI tags give "MGA" and, through the article
// table row for set-off matt, "AG".
TEST_F(AddonGrelindScene, TheSearchTagsChooseTheNumbers) {
  const struct {
    const char* article;
    const char* complete;
  } cases[] = {
      {"B1", "MKA.B1"}, {"K1", "MK.K1"}, {"U1", "MKU.U1"}, {"F1", "MFG.F1"}, {"X1", ".X1"}, {"G1", "MGA.AG"},
  };
  std::vector<CPO_QX*> pieces;
  double x = 0.0;
  for (const auto& c : cases) pieces.push_back(Piece(c.article, x += 5000.0, 0, c.article));
  Pass();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(cases[i].article);
    EXPECT_EQ(pieces[i]->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), cases[i].complete);
    EXPECT_EQ(pieces[i]->F_GS(FN_KESSA_INNENFARBE_S, "", 0, false, false), "iw");
    EXPECT_EQ(pieces[i]->GetDoubleLocal(ATTR_DOUBLE_10710, 0.0), 176.0);
  }
}

// The lighting's extra height is added to the height without lighting: the maximum height when the product data
// gives one, else the height the user chose, so that a second evaluation does not add it again.
TEST_F(AddonGrelindScene, TheLightingAddsItsHeightOnceOverRepeatedEvaluations) {
  // 600 + 30 from led_1 = 630. "limited" starts from its maximum 700, giving 730.
  CPO_QX* free = Piece("free", 0);
  free->AddString(kLighting, "led_1", true);
  free->AddString(ATTR_TYPE_CODE_1, "LED5", true);
  CPO_QX* limited = Piece("limited", 5000);
  limited->AddString(kLighting, "led_1", true);
  limited->AddDouble(ATTR_DIM_Z_MAX, 700.0, true);
  CPO_QX* plain = Piece("plain", 10000);
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    Pass();
    EXPECT_EQ(free->GetDimZ(), 630.0);
    EXPECT_EQ(limited->GetDimZ(), 730.0);
    EXPECT_EQ(plain->GetDimZ(), 600.0);
  }
  // Only "free" has a type code, so only it orders "MKA.LED5" and reports lighting "1". "limited"
  // reports "0" and gets no position child.
  EXPECT_EQ(free->GetLongLocal(ATTR_LONG_13270, 0), 1);
  EXPECT_EQ(free->F_GS(FN_KESSA_BEIM_BELEUCHT_S, "", 0, false, false), "1");
  EXPECT_EQ(KessaPositions(free), (std::set<KessaPosition>{{"106.12133", "MKA.LED5", 1}}));
  EXPECT_EQ(KessaChild(free, "106.12133")->GetLongLocalTemp(ATTR_POS_KIND, 0), 1);
  EXPECT_EQ(limited->F_GS(FN_KESSA_BEIM_BELEUCHT_S, "", 0, false, false), "0");
  EXPECT_EQ(plain->F_GD(FN_KESSA_BEIM_ZUSATZHOEHE_D, -1.0, 0, false, false), 0.0);
  EXPECT_EQ(KessaChild(limited, "106.12133"), nullptr);
}

// The first P1 piece loses its preset flag and the second gains one, so the flag moves to every
// second piece of the pair article. B1 is no pair article, so its preset flag stays.
TEST_F(AddonGrelindScene, OfThreeEqualPairPiecesOnlyTheSecondCarriesThePairFlag) {
  CPO_QX* first = Piece("first", 0, 0, "P1");
  first->AddLong(ATTR_SET_ARTICLE_FLAG, 1, true);
  CPO_QX* second = Piece("second", 5000, 0, "P1");
  CPO_QX* third = Piece("third", 10000, 0, "P1");
  CPO_QX* single = Piece("single", 15000, 0, "B1");
  single->AddLong(ATTR_SET_ARTICLE_FLAG, 1, true);
  Pass();
  EXPECT_FALSE(first->ExistsLongLocal(ATTR_SET_ARTICLE_FLAG));
  EXPECT_EQ(second->GetLongLocal(ATTR_SET_ARTICLE_FLAG, 0), 1);
  EXPECT_FALSE(third->ExistsLongLocal(ATTR_SET_ARTICLE_FLAG));
  EXPECT_EQ(single->GetLongLocal(ATTR_SET_ARTICLE_FLAG, 0), 1);
}

// The top unit sits at z 600 on the 600-high piece. The bed on the left ends at x, where the piece
// starts, and the bed on the right starts at x + 800, where it ends.
TEST_F(AddonGrelindScene, ATopUnitTurnsRightOnlyAboveAPieceWithABedOnItsLeftOnly) {
  const struct {
    const char* name;
    bool bedLeft;
    bool bedRight;
    const char* direction;
  } cases[] = {
      {"bed left", true, false, "R"},
      {"beds on both sides", true, true, "L"},
      {"bed right", false, true, "L"},
      {"no bed", false, false, "L"},
  };
  std::vector<CPO_QX*> units;
  double x = 0.0;
  for (const auto& c : cases) {
    x += 10000.0;
    if (c.bedLeft) Other(std::string(c.name) + " left", TYPEID_GRELIND_BETT, {1000, 2000, 400}, {x - 1000, 0, 0});
    if (c.bedRight) Other(std::string(c.name) + " right", TYPEID_MURVEN_BETT, {1000, 2000, 400}, {x + 800, 0, 0});
    Piece(std::string(c.name) + " piece", x);
    units.push_back(Place(c.name, TYPEID_GRELIND_BEIMOEBEL_AUFSATZ, "T1", {800, 350, 400}, {x, 0, 600}));
  }
  Pass();
  for (std::size_t i = 0; i < units.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(units[i]->F_GS(FN_KESSA_GRELIND_AUFSATZ_RICHTUNG_S, "", 0, false, false), cases[i].direction);
  }
}

// Only the first contact of the unit's bottom face names the piece it turns to.
TEST_F(AddonGrelindScene, ATopUnitLooksOnlyAtTheFirstObjectBelowIt) {
  const struct {
    const char* name;
    bool shelfFirst;
    const char* direction;
  } cases[] = {{"shelf element first", true, "L"}, {"piece first", false, "R"}};
  std::vector<CPO_QX*> units;
  double x = 0.0;
  // The shelf at x + 800 is created before or after the piece, and that order decides which object
  // the 1200-wide unit meets first. The shelf first gives "L" even though the piece has a bed on
  // its left.
  for (const auto& c : cases) {
    x += 10000.0;
    const std::string name = c.name;
    if (c.shelfFirst) Other(name + " shelf", TYPEID_GRELIND_REGALELEMENT, {400, 450, 600}, {x + 800, 0, 0});
    Other(name + " bed", TYPEID_GRELIND_BETT, {1000, 2000, 400}, {x - 1000, 0, 0});
    Piece(name + " piece", x);
    if (!c.shelfFirst) Other(name + " shelf", TYPEID_GRELIND_REGALELEMENT, {400, 450, 600}, {x + 800, 0, 0});
    units.push_back(Place(name, TYPEID_GRELIND_BEIMOEBEL_AUFSATZ, "T1", {1200, 350, 400}, {x, 0, 600}));
  }
  Pass();
  for (std::size_t i = 0; i < units.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(units[i]->F_GS(FN_KESSA_GRELIND_AUFSATZ_RICHTUNG_S, "", 0, false, false), cases[i].direction);
  }
}

// Of the units of one article every second is flagged when the article is marked as single article 1 or as pair
// article; a single-article value of 2 leaves the flags as they are.
TEST_F(AddonGrelindScene, TopUnitsAreCountedInPairsUnlessSoldSingly) {
  const struct {
    const char* article;
    std::vector<bool> flagsAfter;
  } cases[] = {
      {"A1", {false, true, false}},
      {"A2", {true, false, false}},
      {"A3", {false, true, false}},
      {"A4", {true, false, false}},
  };
  std::vector<std::vector<CPO_QX*>> units;
  double x = 0.0;
  for (const auto& c : cases) {
    units.emplace_back();
    for (int i = 0; i < 3; ++i) {
      // Each unit is 800 wide and x steps by 2000, so no two units touch.
      CPO_QX* unit = Place(std::string(c.article) + "-" + std::to_string(i), TYPEID_GRELIND_BEIMOEBEL_AUFSATZ,
                           c.article, {800, 350, 400}, {x += 2000.0, 0, 0});
      // Only the first unit starts flagged, so a changed pattern shows that the flags were
      // rewritten. A2 and the unlisted A4 keep {true, false, false}.
      if (i == 0) unit->AddLong(ATTR_SET_ARTICLE_FLAG, 1, true);
      units.back().push_back(unit);
    }
  }
  Pass();
  for (std::size_t c = 0; c < units.size(); ++c) {
    SCOPED_TRACE(cases[c].article);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(units[c][i]->ExistsLongLocal(ATTR_SET_ARTICLE_FLAG), cases[c].flagsAfter[i]) << i;
    }
  }
}

// T1 gets "MKA." and its body is named after the article. U1 with a construction type gets "MKU."
// through its KORPUS_UNI_GRIFF tag, and its body is named "AUFSATZ_OFFEN".
TEST_F(AddonGrelindScene, TheTopUnitsNumbersAndBody) {
  CPO_QX* unit = Place("unit", TYPEID_GRELIND_BEIMOEBEL_AUFSATZ, "T1", {800, 350, 400}, {0, 0, 0});
  CPO_QX* constructed = Place("constructed", TYPEID_GRELIND_BEIMOEBEL_AUFSATZ, "U1", {800, 350, 400}, {5000, 0, 0});
  constructed->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "AUFSATZ_OFFEN");
  Pass();
  EXPECT_EQ(unit->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "MKA.");
  EXPECT_EQ(KessaChild(unit, "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "T1");
  EXPECT_EQ(constructed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "MKU.");
  EXPECT_EQ(KessaChild(constructed, "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "AUFSATZ_OFFEN");
  EXPECT_EQ(unit->GetDoubleLocal(ATTR_DOUBLE_10710, 0.0), 176.0);
}

}  // namespace

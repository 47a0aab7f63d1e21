// The add-on cabinet's evaluation: the path each program takes, the extra height of the add-on programs, the model
// number with the handle family, the article markers, the stacking check on shelf elements and chest-wardrobes, the
// plinth and the top marker, the lighting and the back-panel check.
#include <gtest/gtest.h>

#include <string>

#include "AddonScene.h"

namespace {

// Every cabinet from the helpers is given this height through ATTR_DOUBLE_10593, and every support
// is built this tall. A stacked cabinet's bottom therefore meets the supports' tops, and each
// expected height is this value plus the extra height.
constexpr double kBaseHeight = 700.0;

// Fixture for the add-on cabinet cases. placed_ counts placements, so each case gets its own x
// position far from the others, and objects of one case never touch those of another.
class BeimoebelSchrank : public AddonTest {
 protected:
  // An add-on cabinet of "31BX" with the finishes 511 "weiss", 513, 514 "griff_chrom", 515 and 520.
  CPO_QX* Cabinet(const std::string& front, const std::string& lighting, const std::string& top,
                  const std::string& article = "S80", QxPoint dim = {800, 500, 0}, QxPoint pos = {}) {
    CPO_QX* cabinet = Place(TYPEID_BEIMOEBEL_SCHRANK, "31BX", dim, pos,
                            {{511, "weiss"}, {513, front}, {514, "griff_chrom"}, {515, lighting}, {520, top}}, article);
    // The base height is set after placing. The expected final height is this value plus the extra
    // height whatever dim.z was passed: ExtraHeightOfTopAndLighting places with 2000 and expects
    // 700 plus the extra.
    cabinet->AddDouble(ATTR_DOUBLE_10593, kBaseHeight, true);
    return cabinet;
  }

  // A cabinet 800 wide standing at height 700 on two supports of the type covering the given stretches of its width.
  CPO_QX* Stacked(double from1, double to1, double from2, double to2, long support = TYPEID_BEIMOEBEL_REGALELEMENT) {
    // Each call moves 5000 further along x. Supports and an 800-wide cabinet stay within about
    // -100..900 of x, so the stacks of different calls stay far apart.
    const double x = 5000.0 * ++placed_;
    // A support's width is to minus from and its x is the cabinet's x plus from, so each stretch
    // is measured from the cabinet's left edge. A stretch of 300..500 gives a support 200 wide at
    // x+300.
    Place(support, "31BX", {to1 - from1, 500, kBaseHeight}, {x + from1, 0, 0});
    Place(support, "31BX", {to2 - from2, 500, kBaseHeight}, {x + from2, 0, 0});
    // The cabinet is placed with depth 0 and z kBaseHeight, the supports' top face, with a plain
    // front and no lighting.
    return Cabinet("uni", "keine", "holz_dekor", "S80", {800, 500, 0}, {x, 0, kBaseHeight});
  }

  // Gives the z of the body child "10.0", or 999 when there is no body. No case expects 999, so a
  // missing body fails the comparison instead of crashing.
  static double BodyZ(const CPO_QX* cabinet) {
    const CPO_QX* body = KessaChild(cabinet, "10.0");
    return body == nullptr ? 999.0 : body->GetPosZ();
  }

  // Incremented before use, so the first position is 5000 or 10000 and never the origin that some
  // cases use for a lone cabinet.
  int placed_ = 0;
};

// The extra height depends on front, lighting and top together. For example, "uni" with "led_1"
// and "holz_teilmassiv" expects 29, so a cabinet placed 2000 tall ends 700 + 29 = 729 tall.
TEST_F(BeimoebelSchrank, ExtraHeightOfTopAndLighting) {
  const struct {
    const char* front;
    const char* lighting;
    const char* top;
    double extra;
  } cases[] = {
      {"farbglas_blatt", "keine", "holz_dekor", 6},  {"mattglas_blatt", "keine", "holz_dekor", 6},
      {"eiche", "keine", "holz_dekor", 12},          {"uni", "keine", "holz_dekor", 12},
      {"farbglas_blatt", "led_1", "holz_dekor", 16}, {"uni", "keine", "holz_teilmassiv", 19},
      {"weiss_uni", "keine", "holz_teilmassiv", 19}, {"eiche", "led_1", "holz_teilmassiv", 22},
      {"uni", "led_1", "holz_teilmassiv", 29},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.front) + " " + c.lighting + " " + c.top);
    CPO_QX* cabinet = Cabinet(c.front, c.lighting, c.top, "S80", {800, 500, 2000}, {10000.0 * ++placed_, 0, 0});
    Pass();
    // The default -1 makes a missing feature fail, since no case expects a negative extra height.
    EXPECT_EQ(cabinet->F_GD(FN_KESSA_BEIM_ZUSATZHOEHE_D, -1.0), c.extra);
    EXPECT_EQ(cabinet->GetDimZ(), kBaseHeight + c.extra);
    // Every add-on cabinet here is expected to carry ATTR_LONG_13270 set to 1, whatever its
    // finishes.
    EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_13270, 0), 1);
  }
}

// A general program gets no extra height. Its placed height 1200 stays, the extra-height feature
// is never written, and ATTR_STRING_21211 becomes "B".
TEST_F(BeimoebelSchrank, AGeneralProgramKeepsItsHeight) {
  CPO_QX* cabinet = Place(TYPEID_BEIMOEBEL_SCHRANK, "GUB5", {800, 500, 1200});
  Pass();
  EXPECT_EQ(cabinet->GetDimZ(), 1200.0);
  EXPECT_FALSE(cabinet->FeatureExistsFeatureLocal(FN_KESSA_BEIM_ZUSATZHOEHE_D));
  EXPECT_EQ(cabinet->GetStringLocal(ATTR_STRING_21211, ""), "B");
}

// Only a general program resolves the general finishes and writes the value 10701; each add-on program and "5823"
// take their own paths.
TEST_F(BeimoebelSchrank, EveryAddonProgramTakesItsOwnPath) {
  const struct {
    const char* program;
    bool general;
  } cases[] = {{"31BX", false}, {"31LM", false}, {"KR27", false}, {"5823", false}, {"GUB5", true}, {"MX01", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    CPO_QX* cabinet = Place(TYPEID_BEIMOEBEL_SCHRANK, c.program, {800, 500, 1200}, {10000.0 * ++placed_, 0, 0});
    Pass();
    // ATTR_DOUBLE_10701 is expected only on GUB5 and MX01.
    EXPECT_EQ(cabinet->ExistsDoubleLocal(ATTR_DOUBLE_10701), c.general);
  }
}

TEST_F(BeimoebelSchrank, ModelNumberTakesTheHandleFamilyAndTheArticleFromTheFront) {
  const struct {
    const char* front;
    const char* top;
    const char* article;
    const char* complete;
    const char* marker126;
    const char* marker125;
  } cases[] = {
      // "K_12": the handle family replaces the character at index 1.
      {"uni", "holz_dekor", "S80", "Kchrom12.S80A", "", ""},
      // A fixed handle family of the article wins; the article has no add-on article for the front.
      {"uni", "holz_dekor", "F80", "Kfest12.", "9", ""},
      // Without "_" the model number stays as found.
      {"eiche", "holz_dekor", "S80", "K1.S80H", "", ""},
      {"farbglas_blatt", "holz_dekor", "S80", ".S80G", "", "9"},
  };
  // The complete number is the model number, ".", the article and a letter from the front: "A" for
  // "uni", "H" for "eiche", "G" for "farbglas_blatt". F80 gets no letter and marker 126 "9". An
  // empty model number comes with marker 125 "9".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complete);
    CPO_QX* cabinet = Cabinet(c.front, "keine", c.top, c.article, {800, 500, 0}, {10000.0 * ++placed_, 0, 0});
    Pass();
    EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "?"), c.complete);
    EXPECT_EQ(AddonMarker(cabinet, "1272.126"), c.marker126);
    EXPECT_EQ(AddonMarker(cabinet, "1272.125"), c.marker125);
    // Every case expects the key of finish 513 of "31BX", even when the front yields no add-on
    // article.
    EXPECT_TRUE(cabinet->IfIsKey(AddonFinishKey("31BX", 513)));
  }
}

TEST_F(BeimoebelSchrank, ModelAndArticleOfTheOtherPrograms) {
  const struct {
    const char* program;
    std::map<long, std::string> finishes;
    const char* complete;
    const char* marker126;
    const char* marker125;
    const char* name;
  } cases[] = {
      {"GUB5",
       {{500, "eiche"}, {501, "front1"}, {503, "g1"}},
       "GBXAB.GA9",
       "",
       "",
       "GUB5: handle family in third place, article by the front family"},
      {"MX01", {{500, "ahornnatur"}, {503, "g1"}}, "SP1.S80", "", "", "four search values"},
      {"MX01", {{500, "duva"}, {503, "g2"}}, "D3.S80", "", "", "DUVA: retried with three"},
      {"5823", {{511, "x"}, {513, "y"}}, "M58.S80", "", "", "5823"},
      {"5823", {{511, "w"}, {513, "y"}}, ".S80", "9", "9", "5823 without model number: both markers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* cabinet =
        Place(TYPEID_BEIMOEBEL_SCHRANK, c.program, {800, 500, 900}, {10000.0 * ++placed_, 0, 0}, c.finishes, "S80");
    Pass();
    EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "?"), c.complete);
    EXPECT_EQ(AddonMarker(cabinet, "1272.126"), c.marker126);
    EXPECT_EQ(AddonMarker(cabinet, "1272.125"), c.marker125);
    // None of these programs gets the extra height, so the placed 900 stays, for "5823" as well.
    EXPECT_EQ(cabinet->GetDimZ(), 900.0);
  }
}

// The supports must cover the full 800 mm. In the first case 0..300 and 500..800 cover 600 and
// leave 200 mm bare, far beyond the tolerance, so red box "49" appears. The chest-wardrobe case
// covers 0..500 and leaves 300 bare. In the clipped case -100..400 counts as 0..400.
TEST_F(BeimoebelSchrank, StackedCabinetMustRestOnItsSupportsOverItsWholeWidth) {
  const struct {
    double from1, to1, from2, to2;
    long support;
    bool redBox;
  } cases[] = {
      {0, 300, 500, 800, TYPEID_BEIMOEBEL_REGALELEMENT, true},
      {0, 400, 405, 800, TYPEID_BEIMOEBEL_REGALELEMENT, false},  // 5 mm gap: within 10
      {0, 500, 300, 800, TYPEID_BEIMOEBEL_REGALELEMENT, false},  // overlap counts once: 800, not 1000
      {0, 300, 300, 500, TYPEID_BEIMOEBEL_KOMMODENGARDEROBE, true},
      {-100, 400, 400, 900, TYPEID_BEIMOEBEL_KOMMODENGARDEROBE, false},  // clipped to the width
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from1) + ".." + std::to_string(c.to1) + " " + std::to_string(c.from2) + ".." +
                 std::to_string(c.to2));
    CPO_QX* cabinet = Stacked(c.from1, c.to1, c.from2, c.to2, c.support);
    Pass();
    EXPECT_EQ(HasRedBox(cabinet, "49"), c.redBox);
    // The body is lowered to -20 whenever the cabinet stands on supports, whether the width check
    // passes or not.
    EXPECT_EQ(BodyZ(cabinet), -20.0);
  }
}

// A general-program cabinet of the same height below does not count as a support. No stacking
// check runs, and the body stays at 0.
TEST_F(BeimoebelSchrank, OnlyShelfElementsAndChestWardrobesAreSupports) {
  const double x = 5000.0 * ++placed_;
  Place(TYPEID_BEIMOEBEL_SCHRANK, "GUB5", {300, 500, kBaseHeight}, {x, 0, 0});
  CPO_QX* cabinet = Cabinet("uni", "keine", "holz_dekor", "S80", {800, 500, 0}, {x, 0, kBaseHeight});
  Pass();
  EXPECT_FALSE(HasRedBox(cabinet, "49"));
  EXPECT_EQ(BodyZ(cabinet), 0.0);
}

// 567.9995 gets no plinth, so this depth check is exact. The body sits at 10 with a plinth on the
// floor, at -10 with a plinth on a support, and at 0 without a plinth.
TEST_F(BeimoebelSchrank, PlinthAtTheExactPlinthDepth) {
  const struct {
    double depth;
    bool onSupport;
    bool plinth;
    double bodyZ;
  } cases[] = {{568.0, false, true, 10}, {568.0, true, true, -10}, {567.9995, false, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.depth) + (c.onSupport ? " on a support" : ""));
    const double x = 5000.0 * ++placed_;
    if (c.onSupport) Place(TYPEID_BEIMOEBEL_REGALELEMENT, "31BX", {800, c.depth, kBaseHeight}, {x, 0, 0});
    CPO_QX* cabinet =
        Cabinet("uni", "keine", "holz_teilmassiv", "S80", {800, c.depth, 0}, {x, 0, c.onSupport ? kBaseHeight : 0.0});
    // This is the user's choice of a plinth; PlinthNeedsTheUsersChoice leaves it out.
    cabinet->AddLong(ATTR_LONG_4001205, 1, true);
    Pass();
    const CPO_QX* plinth = KessaChild(cabinet, "13656.0");
    ASSERT_EQ(plinth != nullptr, c.plinth);
    if (c.plinth) {
      EXPECT_EQ(plinth->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Schranksockel");
      // Exactly one plinth position with this article and quantity 1 is expected.
      EXPECT_EQ(KessaPositions(cabinet).count({"14356.12453", "ZA123.SOCKEL1", 1}), 1u);
    }
    // KEY_4001205 follows the exact depth alone, so 567.9995 does not get it.
    EXPECT_EQ(cabinet->IfIsKey(KEY_4001205), c.depth == 568.0);
    EXPECT_EQ(BodyZ(cabinet), c.bodyZ);
  }
}

// At the exact plinth depth but without ATTR_LONG_4001205, no plinth child and no position of any
// kind are made, and the body stays at 0.
TEST_F(BeimoebelSchrank, PlinthNeedsTheUsersChoice) {
  CPO_QX* cabinet = Cabinet("uni", "keine", "holz_teilmassiv", "S80", {800, 568, 0});
  Pass();
  EXPECT_EQ(KessaChild(cabinet, "13656.0"), nullptr);
  EXPECT_TRUE(KessaPositions(cabinet).empty());
  EXPECT_EQ(BodyZ(cabinet), 0.0);
}

// Unlike the plinth check, this marker accepts 567.9995 but not 567.9, so the depth is compared
// with a tolerance below 0.1 mm. Only the glass fronts qualify.
TEST_F(BeimoebelSchrank, GlassTopAtThePlinthDepthGetsTheTopMarker) {
  const struct {
    double depth;
    const char* front;
    const char* marker;
  } cases[] = {{567.9995, "farbglas_blatt", "57"},
               {568.0, "mattglas_blatt", "57"},
               {567.9, "farbglas_blatt", ""},
               {568.0, "uni", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.depth) + " " + c.front);
    CPO_QX* cabinet = Cabinet(c.front, "keine", "holz_dekor", "S80", {800, c.depth, 0}, {10000.0 * ++placed_, 0, 0});
    Pass();
    // The add-on article exists for these fronts, so the marker "9" does not replace "57".
    EXPECT_EQ(AddonMarker(cabinet, "1272.126"), c.marker);
  }
}

// The lighting position's article is the model number from
// ModelNumberTakesTheHandleFamilyAndTheArticleFromTheFront, ".", and the type code. "led_1"
// without a type code still makes the position, ending in ".", and raises red box
// "beimoebelKeineBeleuchtung". "led_2" makes no position and sets the feature to "0".
TEST_F(BeimoebelSchrank, LightingPositionAndFeatures) {
  const struct {
    const char* lighting;
    const char* typeCode;
    const char* position;  // "" none
    const char* lit;
    bool redBox;
  } cases[] = {
      {"led_1", "LED5", "Kchrom12.LED5", "1", false},
      {"led_1", "", "Kchrom12.", "1", true},
      {"led_2", "LED5", "", "0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lighting) + " " + c.typeCode);
    CPO_QX* cabinet = Cabinet("uni", c.lighting, "holz_dekor", "S80", {800, 500, 0}, {10000.0 * ++placed_, 0, 0});
    cabinet->AddString(ATTR_TYPE_CODE_1, c.typeCode, true);
    Pass();
    const CPO_QX* position = KessaChild(cabinet, "106.12133");
    // A missing position compares as "", which is how the third case expects none.
    EXPECT_EQ(position == nullptr ? "" : position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.position);
    EXPECT_EQ(cabinet->F_GS(FN_KESSA_BEIM_BELEUCHT_S, "?"), c.lit);
    EXPECT_EQ(HasRedBox(cabinet, "beimoebelKeineBeleuchtung"), c.redBox);
  }
}

// "_TM" needs the front to be exactly "uni": "weiss_uni" contains it but gets no suffix, and
// "holz_dekor" gets none either.
TEST_F(BeimoebelSchrank, SolidWoodSuffixNeedsThePlainFrontItself) {
  const struct {
    const char* front;
    const char* top;
    const char* suffix;
  } cases[] = {{"uni", "holz_teilmassiv", "_TM"}, {"weiss_uni", "holz_teilmassiv", ""}, {"uni", "holz_dekor", ""}};
  for (const auto& c : cases) {
    CPO_QX* cabinet = Cabinet(c.front, "keine", c.top, "S80", {800, 500, 0}, {10000.0 * ++placed_, 0, 0});
    Pass();
    EXPECT_EQ(cabinet->F_GS(FN_KESSA_BEIM_TM_S, "?"), c.suffix) << c.front << " " << c.top;
  }
}

TEST_F(BeimoebelSchrank, BackPanelCheckLooksForAWallPanelBehind) {
  const struct {
    bool panel;
    bool other;
    const char* article;
    bool redBox;
  } cases[] = {
      {true, true, "P80", false},
      {false, true, "P80", true},
      {false, false, "P80", true},
      {false, false, "S80", false},  // the article needs no panel
  };
  for (const auto& c : cases) {
    const double x = 5000.0 * ++placed_;
    // A shelf element 300 wide standing just behind the cabinet's back face, at y 500, the
    // cabinet's depth. It is not a panel, so it alone does not satisfy P80.
    if (c.other) Place(TYPEID_BEIMOEBEL_REGALELEMENT, "31BX", {300, 20, 1000}, {x, 500, 0});
    // The panel also stands at y 500, shifted 400 along x, so it lies within the cabinet's 800
    // width.
    if (c.panel) Place(TYPEID_GRELIND_BEIMOEBEL_PANEEL, "31BX", {300, 20, 1000}, {x + 400, 500, 0});
    CPO_QX* cabinet = Cabinet("uni", "keine", "holz_dekor", c.article, {800, 500, 0}, {x, 0, 0});
    Pass();
    // The case's index in the array identifies a failing case.
    EXPECT_EQ(HasRedBox(cabinet, "beimoebelkontaktpaneel"), c.redBox) << static_cast<int>(&c - cases);
  }
}

}  // namespace

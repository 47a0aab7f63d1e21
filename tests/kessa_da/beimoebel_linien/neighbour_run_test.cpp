// The add-on cabinets with neighbours: the support from below (body lowered by 20 mm, red box "49" when the supports
// leave more than 10 mm of the width uncovered, overlapping supports counted once), the beds of the line beside the
// VURM and GLUV cabinets with the direction they give, the GLUV lighting and height, and the constructor values of
// every model-line add-on piece.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "BeimoebelScene.h"
#include "KessaDaLibrary.h"
#include "qx/core/CPO_QX.h"

namespace {

// Each model-line type is built on its own and read back: its own type id as a key only where
// ownKey is set, the master-object key on every piece, "B" only for the size-class types, and
// double 10701 at 0.0 only where flagged.
TEST(BeimoebelConstructor, WritesTheValuesOfItsClass) {
  struct Case {
    long type;
    bool ownKey;
    bool sizeClass;  // string 21211 = "B"
    bool double10701;
  };
  const Case cases[] = {
      {TYPEID_BEIMOEBEL_SOLT_SCHRANK, false, true, false},
      {TYPEID_BEIMOEBEL_VURM_SCHRANK, true, true, false},
      {TYPEID_BEIMOEBEL_GLUV_SCHRANK, true, true, false},
      {TYPEID_BEIMOEBEL_KE3W_SCHRANK, false, true, false},
      {TYPEID_BEIMOEBEL_KE3W_KLAPPBETT, true, true, false},
      {TYPEID_BEIMOEBEL_PRAXO_SCHRANK, false, true, false},
      {TYPEID_BEIMOEBEL_KE3W_REGALELEMENT, false, false, true},
      {TYPEID_BEIMOEBEL_SOLT_BETT, true, false, true},
      {TYPEID_BEIMOEBEL_HUZI_BETT, true, false, true},
      {TYPEID_BEIMOEBEL_VURM_BETT, true, false, true},
      {TYPEID_BEIMOEBEL_GLUV_BETT, true, false, true},
      {TYPEID_BEIMOEBEL_KE3W_BETT, true, false, true},
      {TYPEID_BEIMOEBEL_DEMB_BETT, true, false, true},
      {TYPEID_BEIMOEBEL_VURM_BETTBANK, false, false, true},
      {TYPEID_BEIMOEBEL_VURM_AUFSATZ, true, true, false},
      {TYPEID_BEIMOEBEL_GLUV_AUFSATZ, true, true, false},
      {TYPEID_BEIMOEBEL_DEMB_TVPANEEL, false, true, false},
      {TYPEID_BEIMOEBEL_KE3W_TVAUFSATZ, false, false, false},
      {TYPEID_BEIMOEBEL_KE3W_WANDBOARD, false, false, false},
      {TYPEID_BEIMOEBEL_SOLT_HAENGEELEMENT, false, false, false},
  };
  for (const Case& c : cases) {
    // The type id goes into any failure message, so a failing row can be told from the others in
    // the loop.
    SCOPED_TRACE(c.type);
    const KessaDaObject object = MakeKessaObject(c.type);
    // ASSERT ends the whole test here, because the reads below would dereference a null object.
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->IfIsKey(c.type), c.ownKey);
    EXPECT_TRUE(object->IfIsKey(KEY_MASTER_OBJECT));
    // With "" as the default, an absent string and an empty one read the same, so "" means
    // neither.
    EXPECT_EQ(object->GetStringLocal(ATTR_STRING_21211, ""), c.sizeClass ? "B" : "");
    // The default -1.0 tells an unset double apart from one written as 0.0.
    EXPECT_EQ(object->GetDoubleLocal(ATTR_DOUBLE_10701, -1.0), c.double10701 ? 0.0 : -1.0);
  }
}

class SupportTest : public BeimoebelScene {};

// The supporting pieces under an 800 mm cabinet standing at 600 mm, by their x range.
struct Support {
  long type;
  double from;
  double to;
};

// One scene case: the cabinet type, the pieces under it, and the expected red box "49" and body z.
struct SupportCase {
  const char* name;
  long cabinet;
  std::vector<Support> supports;
  bool redBox;
  double bodyZ;
};

// Worked gaps: 0-385 and 400-800 leave 15 mm uncovered, more than 10, so "49"; 0-395 and 400-800
// leave 5 mm, so none. The ranges 0-500 and 100-600 merge to 0-600 and leave 200 mm uncovered;
// 0-500 and 300-800 cover all 800; -100 to 900 is cut to 0-800. On a chest-wardrobe, VURM and
// PRAXO keep body z 0 and get no box with only 400 mm carried. On a shelf element, PRAXO is
// lowered and checked.
TEST_F(SupportTest, LowersTheBodyAndChecksTheCoveredWidth) {
  const long shelf = TYPEID_BEIMOEBEL_REGALELEMENT;
  const long chest = TYPEID_BEIMOEBEL_KOMMODENGARDEROBE;
  const SupportCase cases[] = {
      {"one shelf element over the whole width", TYPEID_BEIMOEBEL_GLUV_SCHRANK, {{shelf, 0, 800}}, false, -20},
      {"half on a shelf element", TYPEID_BEIMOEBEL_GLUV_SCHRANK, {{shelf, 0, 400}}, true, -20},
      {"two elements with a 5 mm gap", TYPEID_BEIMOEBEL_GLUV_SCHRANK, {{shelf, 0, 395}, {shelf, 400, 800}}, false, -20},
      {"two elements with a 15 mm gap", TYPEID_BEIMOEBEL_GLUV_SCHRANK, {{shelf, 0, 385}, {shelf, 400, 800}}, true, -20},
      {"overlapping elements count once",
       TYPEID_BEIMOEBEL_GLUV_SCHRANK,
       {{shelf, 0, 500}, {shelf, 300, 800}},
       false,
       -20},
      {"overlapping elements hide no gap",
       TYPEID_BEIMOEBEL_GLUV_SCHRANK,
       {{shelf, 0, 500}, {shelf, 100, 600}},
       true,
       -20},
      {"an element wider than the cabinet", TYPEID_BEIMOEBEL_GLUV_SCHRANK, {{shelf, -100, 900}}, false, -20},
      {"GLUV on a chest-wardrobe", TYPEID_BEIMOEBEL_GLUV_SCHRANK, {{chest, 0, 800}}, false, -20},
      {"VURM on a chest-wardrobe", TYPEID_BEIMOEBEL_VURM_SCHRANK, {{chest, 0, 400}}, false, 0},
      {"PRAXO on a chest-wardrobe", TYPEID_BEIMOEBEL_PRAXO_SCHRANK, {{chest, 0, 400}}, false, 0},
      {"PRAXO half on a shelf element", TYPEID_BEIMOEBEL_PRAXO_SCHRANK, {{shelf, 0, 400}}, true, -20},
      {"VURM on nothing", TYPEID_BEIMOEBEL_VURM_SCHRANK, {}, false, 0},
  };
  // Each case stands 5 m beside the one before.
  std::vector<CPO_QX*> cabinets;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const SupportCase& c = cases[i];
    // The case index sets the cabinet's x origin, and each support is placed relative to it.
    const double x = 5000.0 * static_cast<double>(i);
    // The cabinet stands at z 600 on supports 600 high at z 0, so its underside meets their tops.
    cabinets.push_back(Piece("c" + std::to_string(i), c.cabinet, "GL1", {800, 400, 700}, {x, 0, 600}));
    for (std::size_t k = 0; k < c.supports.size(); ++k) {
      const Support& s = c.supports[k];
      // For example, {-100, 900} gives a support 1000 wide starting 100 mm left of the cabinet,
      // and {0, 385} one 385 wide at x.
      Other("s" + std::to_string(i) + "_" + std::to_string(k), s.type, {s.to - s.from, 400, 600}, {x + s.from, 0, 0});
    }
  }
  // All cases are evaluated by one Pass and then checked together.
  Pass();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    // Only the code "49" is checked here, so any other red box on the cabinet does not affect the
    // result.
    EXPECT_EQ(HasRedBox(cabinets[i], "49"), cases[i].redBox);
    EXPECT_DOUBLE_EQ(BodyZ(cabinets[i]), cases[i].bodyZ);
  }
}

// HostRun runs the cabinet alone without a Pass, so no "Nachbarn_Unten" table exists. The run must
// then act as if nothing were below: the body is not lowered, no box is raised and the bed flag is
// 0.
TEST_F(SupportTest, AnAbsentTableCountsAsEmpty) {
  CPO_QX* cabinet = Piece("c1", TYPEID_BEIMOEBEL_GLUV_SCHRANK, "GL1", {800, 400, 700});
  scene.mc().HostRun(cabinet);
  EXPECT_DOUBLE_EQ(BodyZ(cabinet), 0.0);
  EXPECT_FALSE(HasRedBox(cabinet, "49"));
  // This confirms that the table really is absent, so the expectations above cover the
  // absent-table path.
  EXPECT_EQ(cabinet->GetTableContainer().GetTablePointer("Nachbarn_Unten"), nullptr);
  // The -1 default would show an unset feature; the expected 0 shows the flag is written even
  // here.
  EXPECT_EQ(cabinet->F_GL(FN_KESSA_GLUV_NACHBAR_BETT_LI_S, -1), 0);
}

// Supports 0-395 and 400-800 leave a 5 mm gap, which a GLUV cabinet accepts. The raised SOLT
// cabinet still gets "49". The SOLT cabinet at x 2000 has nothing under it, stands at z 0.0005,
// and gets no box.
TEST_F(SupportTest, RaisedSoltCabinetIsAlsoCheckedWithoutTolerance) {
  Other("s1", TYPEID_BEIMOEBEL_REGALELEMENT, {395, 400, 600}, {0, 0, 0});
  Other("s2", TYPEID_BEIMOEBEL_REGALELEMENT, {400, 400, 600}, {400, 0, 0});
  CPO_QX* raised = Piece("c1", TYPEID_BEIMOEBEL_SOLT_SCHRANK, "GL1", {800, 400, 700}, {0, 0, 600});
  CPO_QX* onFloor = Piece("c2", TYPEID_BEIMOEBEL_SOLT_SCHRANK, "GL1", {800, 400, 700}, {2000, 0, 0.0005});
  Pass();
  // Exactly one red box, "49", with no others.
  EXPECT_EQ(raised->RedBoxes(), std::vector<std::string>{"49"});
  EXPECT_DOUBLE_EQ(BodyZ(raised), -20.0);
  EXPECT_TRUE(onFloor->RedBoxes().empty());
  // The raised cabinet's run still writes its complete article number and its front surface.
  EXPECT_EQ(raised->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "M1.A1");
  EXPECT_EQ(raised->F_GS(FN_KESSA_FRONTOBERFLAECHE_S), "hg");
}

class BedsBesideTest : public BeimoebelScene {};

// Each cabinet is 500 wide at x+1000. A left bed fills x to x+1000, and a right bed starts at
// x+1500, where the cabinet ends. The direction is "R" only with a bed on the left alone, and "L"
// otherwise, including with beds on both sides. A GLUV cabinet does not count a VURM bed as its
// bed.
TEST_F(BedsBesideTest, PublishesTheBedsAndTheDirection) {
  // left and right hold the bed type, with 0 for none; the flags are the expected values of the
  // left and right features.
  struct Case {
    const char* name;
    long cabinet;
    long left;
    long right;
    long leftFlag;
    long rightFlag;
    const char* direction;
  };
  const long gluvBed = TYPEID_BEIMOEBEL_GLUV_BETT;
  const long vurmBed = TYPEID_BEIMOEBEL_VURM_BETT;
  const Case cases[] = {
      {"GLUV bed on the left", TYPEID_BEIMOEBEL_GLUV_SCHRANK, gluvBed, 0, 1, 0, "R"},
      {"GLUV beds on both sides", TYPEID_BEIMOEBEL_GLUV_SCHRANK, gluvBed, gluvBed, 1, 1, "L"},
      {"GLUV bed on the right", TYPEID_BEIMOEBEL_GLUV_SCHRANK, 0, gluvBed, 0, 1, "L"},
      {"a VURM bed is no bed of a GLUV cabinet", TYPEID_BEIMOEBEL_GLUV_SCHRANK, vurmBed, 0, 0, 0, "L"},
      {"VURM bed on the left of a VURM cabinet", TYPEID_BEIMOEBEL_VURM_SCHRANK, vurmBed, 0, 1, 0, "R"},
  };
  // Each case stands 5 m beside the one before.
  std::vector<CPO_QX*> cabinets;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const double x = 5000.0 * static_cast<double>(i);
    const std::string id = std::to_string(i);
    cabinets.push_back(Piece("c" + id, c.cabinet, "GL1", {500, 400, 600}, {x + 1000, 0, 0}));
    if (c.left != 0) Other("bl" + id, c.left, {1000, 2000, 400}, {x, 0, 0});
    if (c.right != 0) Other("br" + id, c.right, {1000, 2000, 400}, {x + 1500, 0, 0});
  }
  Pass();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    // The -1 default would reveal a feature that was never written.
    EXPECT_EQ(cabinets[i]->F_GL(FN_KESSA_GLUV_NACHBAR_BETT_LI_S, -1), cases[i].leftFlag);
    EXPECT_EQ(cabinets[i]->F_GL(FN_KESSA_GLUV_NACHBAR_BETT_RE_S, -1), cases[i].rightFlag);
    EXPECT_EQ(cabinets[i]->F_GS(FN_KESSA_GLUV_BEIMOEBEL_RICHTUNG_S), cases[i].direction);
  }
}

// The body's run counter counts its runs across Passes.
TEST_F(BedsBesideTest, RunsTheBodyAtOnceOnlyWhenTheDirectionChanges) {
  CPO_QX* cabinet = Piece("c1", TYPEID_BEIMOEBEL_VURM_SCHRANK, "GL1", {500, 400, 600}, {1000, 0, 0});
  Pass();
  // "10.0" is the cabinet's body child.
  const CPO_QX* body = KessaChild(cabinet, "10.0");
  ASSERT_NE(body, nullptr);
  // 2 after the first Pass, because the direction "L" is new.
  EXPECT_EQ(body->RunCounterGetCount(), 2);  // new direction "L": at once and with the children
  Pass();
  // An unchanged direction adds only the one ordinary run: 2 + 1 = 3.
  EXPECT_EQ(body->RunCounterGetCount(), 3);
  CPO_QX* bed = Other("bl", TYPEID_BEIMOEBEL_VURM_BETT, {1000, 2000, 400}, {0, 0, 0});
  ASSERT_NE(bed, nullptr);
  Pass();
  EXPECT_EQ(cabinet->F_GS(FN_KESSA_GLUV_BEIMOEBEL_RICHTUNG_S), "R");
  // The new left bed flips the direction to "R", which adds two runs again: 3 + 2 = 5.
  EXPECT_EQ(body->RunCounterGetCount(), 5);
}

class GluvLightingTest : public BeimoebelScene {};

// The height is the height without lighting plus the lighting height of 150, but only when the
// lighting is offered and chosen; for example, 600 + 150 = 750. The last case has no height
// without lighting, so the height stays at the piece's 700 while the lighting is still added.
TEST_F(GluvLightingTest, AddsTheLightingHeightToTheHeightWithoutLighting) {
  struct Case {
    const char* name;
    const char* typeCode;
    long chosen;
    double withoutLighting;  // 0: not set
    double height;
    bool offered;
    bool lighting;
  };
  const Case cases[] = {
      {"lighting chosen", "L15", 1, 600.0, 750.0, true, true},
      {"lighting offered, not chosen", "L15", 0, 600.0, 600.0, true, false},
      {"no type code", "", 1, 600.0, 600.0, false, false},
      {"too small a lighting height", "L00", 1, 600.0, 600.0005, true, false},
      {"no height without lighting keeps the height", "L15", 1, 0.0, 700.0, true, true},
  };
  std::vector<CPO_QX*> cabinets;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    CPO_QX* cabinet = Piece("c" + std::to_string(i), TYPEID_BEIMOEBEL_GLUV_SCHRANK, "GL1", {800, 400, 700},
                            {5000.0 * static_cast<double>(i), 0, 0});
    cabinets.push_back(cabinet);
    // The type code decides whether lighting is offered, and long 4001191 whether it is chosen.
    cabinet->AddString(ATTR_TYPE_CODE_1, c.typeCode, true);
    cabinet->AddLong(ATTR_LONG_4001191, c.chosen, true);
    // With 0 the attribute is never written, so the last case runs without it.
    if (c.withoutLighting > 0) cabinet->AddDouble(ATTR_DOUBLE_10593, c.withoutLighting, true);
    // A stale 99 is set beforehand, so the run must overwrite it with 150 or remove it.
    cabinet->F_SD(FN_KESSA_GLUV_BEIMOEBEL_BEL_DZ_D, 99.0);
  }
  Pass();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const CPO_QX* cabinet = cabinets[i];
    // The cabinet and its body "10.0" must carry the same height.
    EXPECT_DOUBLE_EQ(cabinet->GetDimZ(), c.height);
    ASSERT_NE(KessaChild(cabinet, "10.0"), nullptr);
    EXPECT_DOUBLE_EQ(KessaChild(cabinet, "10.0")->GetDimZ(), c.height);
    // The key marks the offer, and it is present even when the chosen value is 0.
    EXPECT_EQ(cabinet->IfIsKey(ATTR_LONG_4001191), c.offered);
    EXPECT_EQ(cabinet->FeatureExistsFeatureLocal(FN_KESSA_GLUV_BEIMOEBEL_BEL_DZ_D), c.lighting);
    // The lighting part "100.0" and its order position "100.1" exist only when lighting is added.
    const CPO_QX* part = KessaChild(cabinet, "100.0");
    const CPO_QX* position = KessaChild(cabinet, "100.1");
    // ASSERT comes before the dereferences below, so an absent child ends the test and does not
    // crash it.
    ASSERT_EQ(part != nullptr, c.lighting);
    ASSERT_EQ(position != nullptr, c.lighting);
    if (!c.lighting) continue;
    EXPECT_DOUBLE_EQ(cabinet->F_GD(FN_KESSA_GLUV_BEIMOEBEL_BEL_DZ_D), 150.0);
    EXPECT_EQ(part->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "Beimoebelbeleuchtung");
    EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "M1.L15");
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
    // The position's height equals the lighting height.
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0.0), 150.0);
    // The position writes no kind at all, which is a different outcome from writing a kind of 0.
    EXPECT_FALSE(position->TempLongs().count(ATTR_POS_KIND));
  }
}

}  // namespace

// Drops of the MURVEN base-and-attachment cabinet and shelf unit: which host placement places them and the fixed
// corrections after it by construction type, drop side, the hit's type and a side slope.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// The outer side row's 16 is the amount every nonzero expected shift uses. The first test checks
// that the host call receives both thicknesses.
const std::map<std::string, KessaTables> kData = {
    {"MG", {{"MG-ctp", "*~CTP_QX_MITTELSEITE_DICKE_D~~~19\n*~CTP_QX_AUSSENSEITE_DICKE_D~~~16\n"}}},
};

// Every test builds its units with program code MG and reads their positions after SetAlignByDrop.
class MurvenGaDrop : public ::testing::Test {
 protected:
  // Registers the library on the scene's controller before any test places a unit. `scene` is
  // declared before `data`, so it is constructed first.
  MurvenGaDrop() { RegisterKessaLibrary(scene.mc()); }

  // Places a unit 600 deep and 2000 high, 1000 wide unless given, at `pos`. Program code MG makes
  // the table above apply, and the construction type is written as a feature.
  CPO_QX* Unit(long type, const std::string& construction, QxPoint pos, double width = 1000) {
    CPO_QX* unit = scene.Place(type, "kessa", nullptr, {width, 600, 2000}, pos);
    unit->AddString(ATTR_PROGRAM_CODE, "MG", true);
    unit->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, construction);
    return unit;
  }

  // Drops the unit on the hit's side; the unit starts where the host's row placement puts it beside the hit.
  bool Drop(CPO_QX* unit, CPO_QX* hit, long side) {
    // The hit and the drop side are global state, so each call replaces what the previous drop
    // set.
    QxPickState::Get().SetHit(hit);
    GetVarGlobalTemp()->SetLong(GVAR_DROP_SIDE, side);
    double matrix[4][4];
    // The drop receives the unit's current position as a pure translation; any shift it applies
    // shows up in GetPos afterwards.
    QxMatrix::Translation(unit->GetPos()).CopyTo(matrix);
    return unit->SetAlignByDrop(0, matrix);
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

// The first five cases move the cabinet 16 along x or y. The last four leave it where the host put
// it.
TEST_F(MurvenGaDrop, TheCabinetMovesByItsConstructionTypeTheSideAndTheHitsType) {
  // The host's GA placement answers true, so each drop returns true and the correction is applied
  // on top.
  QxHostAnswers::Get().Set("GA_SetAlignByDrop", true);
  const struct {
    const char* construction;
    long side;
    long hitType;
    QxPoint shift;
  } cases[] = {
      {"QAGE_R", 4, TYPEID_MURVEN_GA_DREHTUERSCHRANK, {-16, 0, 0}},
      {"QAGE_R", 8, TYPEID_SCH_REGAL, {16, 0, 0}},
      {"QAGE_R", 8, TYPEID_MURVEN_GA_DREHTUERSCHRANK, {0, 0, 0}},
      {"QAGE_L", 4, TYPEID_SCH_REGAL, {-16, 0, 0}},
      {"QAGE_L", 8, TYPEID_MURVEN_GA_DREHTUERSCHRANK, {0, 16, 0}},
      {"QAGE_L", 8, TYPEID_SCH_REGAL, {16, 0, 0}},
      {"QAGE_L", 4, TYPEID_MURVEN_GA_DREHTUERSCHRANK, {0, 0, 0}},
      {"QAGE_L", 0, TYPEID_SCH_REGAL, {0, 0, 0}},
      {"RT_N", 8, TYPEID_SCH_REGAL, {0, 0, 0}},
  };
  double x = 0;
  for (const auto& c : cases) {
    // Each case stands 10000 further along x, apart from the units of earlier cases.
    x += 10000;
    CPO_QX* hit = Unit(c.hitType, "RT_N", {x, 0, 0});
    // The start mirrors the host's row placement beside a 1000-wide hit. Side 4 puts it one width
    // left (x - 1000); any other side puts it at x + 1000.
    const QxPoint start{c.side == 4 ? x - 1000 : x + 1000, 0, 0};
    CPO_QX* cabinet = Unit(TYPEID_MURVEN_GA_DREHTUERSCHRANK, c.construction, start);
    // The drop must remove this local string, as checked below.
    cabinet->AddString(ATTR_STRING_21201, "x", true);

    EXPECT_TRUE(Drop(cabinet, hit, c.side)) << c.construction << c.side << c.hitType;

    // For example, QAGE_R on side 4 beside a cabinet starts at x - 1000 and ends at x - 1016. The
    // z coordinate is always expected to be 0.
    const QxPoint expected{start.x + c.shift.x, start.y + c.shift.y, 0};
    EXPECT_EQ(cabinet->GetPos(), expected) << c.construction << c.side << c.hitType;
    EXPECT_FALSE(cabinet->ExistsStringLocal(ATTR_STRING_21201));
  }
  const auto calls = scene.recorder().CallsNamed("GA_SetAlignByDrop");
  // Guards the index into the first recorded call.
  ASSERT_FALSE(calls.empty());
  // The outer side thickness first, then the middle side and the alignment group.
  EXPECT_EQ(std::vector<std::string>(calls[0].args.end() - 3, calls[0].args.end()),
            (std::vector<std::string>{"16", "19", ""}));
}

// No GA host answer is set. The shelf hit ends at x = -1000, one cabinet width left of the shelf
// at 0, and the GA call is never made.
TEST_F(MurvenGaDrop, ACabinetDroppedOnAMurvenShelfTakesTheMasterPlacementWithoutCorrection) {
  CPO_QX* shelf = Unit(TYPEID_MURVEN_GA_REGAL, "RT_N", {0, 0, 0});
  CPO_QX* cabinet = Unit(TYPEID_MURVEN_GA_DREHTUERSCHRANK, "QAGE_R", {5000, 0, 0});

  EXPECT_TRUE(Drop(cabinet, shelf, 4));

  EXPECT_EQ(cabinet->GetPos(), (QxPoint{-1000, 0, 0}));
  EXPECT_TRUE(scene.recorder().CallsNamed("GA_SetAlignByDrop").empty());
}

TEST_F(MurvenGaDrop, ACabinetTheHostDoesNotPlaceStaysWhereItWas) {
  CPO_QX* shelf = Unit(TYPEID_MURVEN_GA_REGAL, "RT_N", {0, 0, 0});
  CPO_QX* cabinet = Unit(TYPEID_MURVEN_GA_DREHTUERSCHRANK, "QAGE_R", {5000, 0, 0});
  // With both placements answering false, the drop fails, the cabinet stays at 5000, and the GA
  // placement is still asked once.
  QxHostAnswers::Get().Set("SetAlignByDrop_Masterpo", false);
  QxHostAnswers::Get().Set("GA_SetAlignByDrop", false);

  EXPECT_FALSE(Drop(cabinet, shelf, 4));

  EXPECT_EQ(cabinet->GetPos(), (QxPoint{5000, 0, 0}));
  EXPECT_EQ(scene.recorder().CallsNamed("GA_SetAlignByDrop").size(), 1u);
}

TEST_F(MurvenGaDrop, AShelfTheWallPlacementPlacesKeepsThatPosition) {
  // The wall placement answers true. The shelf then keeps its start position, and the master
  // placement is never asked.
  QxHostAnswers::Get().Set("SetAlignByDropAtWallStandardPO", true);
  CPO_QX* hit = Unit(TYPEID_MURVEN_GA_DREHTUERSCHRANK, "QAGE_DT", {0, 0, 0});
  CPO_QX* shelf = Unit(TYPEID_MURVEN_GA_REGAL, "RT_N", {3000, 200, 0});
  // These roof attributes give the shelf a slope on side 8, as in the slope cases below.
  shelf->AddLong(ATTR_ROOF_31000, 1, true);
  shelf->AddLong(ATTR_ROOF_31001, 8, true);

  EXPECT_TRUE(Drop(shelf, hit, 8));

  EXPECT_EQ(shelf->GetPos(), (QxPoint{3000, 200, 0}));
  EXPECT_TRUE(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").empty());
}

TEST_F(MurvenGaDrop, TheShelfMovesByTheConstructionTypesAndASideSlope) {
  const struct {
    const char* own;
    const char* other;
    long hitType;
    long side;
    // -1 means no slope attributes are written.
    long slopeSide;
    QxPoint shift;
    // The attribute expected to exist afterwards, or 0 when neither mark may exist.
    long mark;
  } cases[] = {
      {"RT_N", "QAGE_DT", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 8, -1, {0, 16, 0}, 0},
      {"QAGE_DT", "RT_N", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 8, -1, {0, 16, 0}, 0},
      {"RT_N", "QAGE_DT", TYPEID_MURVEN_GA_REGAL, 8, 8, {16.4, 16, 0}, ATTR_SHIFTED_RIGHT_MARK},
      {"RT_N", "RT_N", TYPEID_MURVEN_GA_REGAL, 4, 2, {-16.4, 0, 0}, ATTR_SHIFTED_LEFT_MARK},
      {"RT_N", "RT_N", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 8, 8, {0, 0, 0}, 0},
      {"RT_N", "QAGE_L", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 4, -1, {0, 16, 0}, 0},
      {"RT_N", "QAGE_L", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 8, -1, {16, 0, 0}, 0},
      {"RT_N", "QAGE_R", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 8, -1, {0, 16, 0}, 0},
      {"RT_N", "QAGE_R", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 4, -1, {-16, 0, 0}, 0},
      {"RT_N", "QAGE_R", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 0, -1, {0, 0, 0}, 0},
  };
  double x = 0;
  for (const auto& c : cases) {
    x += 10000;
    CPO_QX* hit = Unit(c.hitType, c.other, {x, 0, 0});
    // The dropped shelf is 500 wide and starts 3000 right of the hit.
    CPO_QX* shelf = Unit(TYPEID_MURVEN_GA_REGAL, c.own, {x + 3000, 0, 0}, 500);
    if (c.slopeSide > 0) {
      shelf->AddLong(ATTR_ROOF_31000, 1, true);
      shelf->AddLong(ATTR_ROOF_31001, c.slopeSide, true);
    }

    EXPECT_TRUE(Drop(shelf, hit, c.side)) << c.own << c.other << c.side;

    // Side 4 places the 500-wide shelf at x - 500 and side 8 at x + 1000, beside the 1000-wide
    // hit. Side 0 leaves it at x + 3000. For example, the slope-8 case ends at x + 1016.4, y 16.
    const double placedX = c.side == 4 ? x - 500 : (c.side == 8 ? x + 1000 : x + 3000);
    const QxPoint expected{placedX + c.shift.x, c.shift.y, 0};
    // Compared with a tolerance because the slope cases shift by the fraction 16.4.
    EXPECT_NEAR(shelf->GetPosX(), expected.x, 1e-9) << c.own << c.other << c.side;
    EXPECT_NEAR(shelf->GetPosY(), expected.y, 1e-9) << c.own << c.other << c.side;
    // Only the mark a case names may exist; for the others, neither does.
    for (const long mark : {ATTR_SHIFTED_LEFT_MARK, ATTR_SHIFTED_RIGHT_MARK}) {
      EXPECT_EQ(shelf->ExistsLongLocal(mark), mark == c.mark) << c.own << c.other << c.side << " mark " << mark;
    }
    if (c.mark != 0) {
      // A mark that is set carries the value 0.
      EXPECT_EQ(shelf->GetLongLocal(c.mark, -1), 0);
    }
  }
}

TEST_F(MurvenGaDrop, AShelfTheHostDoesNotPlaceOrAnErrorAnswersFalse) {
  CPO_QX* hit = Unit(TYPEID_MURVEN_GA_DREHTUERSCHRANK, "QAGE_DT", {0, 0, 0});
  CPO_QX* shelf = Unit(TYPEID_MURVEN_GA_REGAL, "RT_N", {3000, 0, 0}, 500);
  // The master placement answering false makes the drop return false and leaves the shelf at 3000.
  QxHostAnswers::Get().Set("SetAlignByDrop_Masterpo", false);

  EXPECT_FALSE(Drop(shelf, hit, 8));
  EXPECT_EQ(shelf->GetPos(), (QxPoint{3000, 0, 0}));

  // Reset clears the host answers only. The recorder's diagnostics still count from the start of
  // the test, and the failed drop above added none.
  QxHostAnswers::Get().Reset();
  QxHostAnswers::Get().SetHook("SetAlignByDrop_Masterpo",
                               [](CPO_QX*) { throw std::runtime_error("placement failed"); });
  // The hook's exception makes the drop return false. It is reported as exactly one diagnostic
  // naming the shelf's SetAlignByDrop.
  EXPECT_FALSE(Drop(shelf, hit, 8));
  ASSERT_EQ(scene.recorder().Diagnostics().size(), 1u);
  EXPECT_EQ(scene.recorder().Diagnostics()[0].method, "C_KESSA_MURVEN_GA_REGAL::SetAlignByDrop");
  EXPECT_EQ(scene.recorder().Diagnostics()[0].line, 301);
  EXPECT_EQ(scene.recorder().Diagnostics()[0].handler, 362);
}

}  // namespace

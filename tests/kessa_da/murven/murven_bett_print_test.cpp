// The print of the MURVEN and the PAVISK bed: a headboard's parts give a front dimension line across them at the
// height of their top and an info point of kind 4 at that height; without headboard or parts only the master print.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CGraphicObject.h"

namespace {

class BettPrint : public ::testing::Test {
 protected:
  BettPrint() { RegisterKessaLibrary(scene.mc()); }

  // A bed standing 50 mm above the floor, its headboard with parts at the given x (in the bed's coordinates, the
  // bed being the topmost object) and widths, their tops at world height 1100.
  CPO_QX* Bed(long type, const std::vector<std::pair<double, double>>& parts, bool headboard = true) {
    CPO_QX* bed = scene.Place(type, "kessa", nullptr, {1800, 2100, 900}, {3000, 200, 50});
    if (!headboard) return bed;
    CPO_QX* head = scene.Place(TYPEID_JT_PAVISK_BETTKOPFTEIL, "kessa", bed, {1800, 100, 1050});
    for (const auto& [x, width] : parts) {
      CPO_QX* part = scene.Place(CLASS_GEOMETRY_PART, "_global", head, {width, 50, 1050}, {x, 0, 0});
      part->AddKey(KEY_TEXTURE_PART);
    }
    return bed;
  }

  std::vector<QxGraphicPrimitive> Print(CPO_QX* bed, long view = 10) {
    CQxExportViewData data;
    data.viewType = view;
    double matrix[4][4];
    bed->GetWorldMatrix().CopyTo(matrix);
    EXPECT_EQ(bed->EvaluateData4Print(&data, matrix), 0);
    return data.graphics.Items();
  }

  std::vector<QxRecordedCall> Dimensions() { return scene.recorder().CallsNamed("PrintDimensionFrontHorizontal"); }

  QxTestScene scene;
};

TEST_F(BettPrint, TheHeadboardPartsGiveTheDimensionLineAndTheInfoPoint) {
  const struct {
    long type;
    std::vector<std::pair<double, double>> parts;
    const char* start;
    const char* length;
  } cases[] = {
      {TYPEID_MURVEN_BETT, {{100, 1600}}, "100,0,1100", "1600"},
      {TYPEID_PAVISK_BETT, {{100, 1600}}, "100,0,1100", "1600"},
      // Parts wholly left of the bed's origin still give their own extent.
      {TYPEID_MURVEN_BETT, {{-900, 300}, {-500, 200}}, "-900,0,1100", "600"},
  };
  for (const auto& c : cases) {
    scene.recorder().Reset();
    CPO_QX* bed = Bed(c.type, c.parts);
    const std::vector<QxGraphicPrimitive> drawn = Print(bed, 50);

    const std::vector<QxRecordedCall> dimensions = Dimensions();
    ASSERT_EQ(dimensions.size(), 1u) << c.type;
    const std::vector<std::string>& args = dimensions[0].args;
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[0], bed->GetGUID());
    EXPECT_EQ(args[2], c.start) << c.type;
    EXPECT_EQ(args[3], c.length) << c.type;
    EXPECT_EQ(args[4], "150");
    EXPECT_EQ(args[5], "");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, "infopoint");
    EXPECT_EQ(drawn[0].infoKind, 4);
    EXPECT_EQ(drawn[0].text, "");
    // The vertex lies at the parts' top, measured from the bed's origin corner 50 mm above the floor.
    EXPECT_EQ(drawn[0].points, (std::vector<QxPoint>{{0, 0, 1050}}));
    ASSERT_TRUE(drawn[0].matrix.has_value());
    EXPECT_EQ(drawn[0].matrix->Apply({0, 0, 0}), (QxPoint{3000, 200, 50}));
    EXPECT_EQ(scene.recorder().CallsNamed("CPO_MASTERPO::EvaluateData4Print").size(), 1u);
  }
}

TEST_F(BettPrint, WithoutHeadboardOrPartsOnlyTheMasterPrint) {
  for (const bool headboard : {false, true}) {
    scene.recorder().Reset();
    CPO_QX* bed = Bed(TYPEID_MURVEN_BETT, {}, headboard);
    EXPECT_TRUE(Print(bed).empty()) << headboard;
    EXPECT_TRUE(Dimensions().empty()) << headboard;
    EXPECT_EQ(scene.recorder().CallsNamed("CPO_MASTERPO::EvaluateData4Print").size(), 1u) << headboard;
  }
}

TEST_F(BettPrint, OnlyTheFirstHeadboardCounts) {
  CPO_QX* bed = Bed(TYPEID_MURVEN_BETT, {{100, 1600}});
  CPO_QX* second = scene.Place(TYPEID_JT_PAVISK_BETTKOPFTEIL, "kessa", bed, {1800, 100, 1500});
  scene.Place(CLASS_GEOMETRY_PART, "_global", second, {400, 50, 1500}, {-300, 0, 0})->AddKey(KEY_TEXTURE_PART);
  Print(bed);
  const std::vector<QxRecordedCall> dimensions = Dimensions();
  ASSERT_EQ(dimensions.size(), 1u);
  EXPECT_EQ(dimensions[0].args.at(2), "100,0,1100");
}

}  // namespace

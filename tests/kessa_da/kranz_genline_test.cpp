// Generated crown lines along an object's top front edge, and the pairing of left and right crown returns.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

class KranzGenline : public ::testing::Test {
 protected:
  void SetUp() override {
    object = scene.PlaceNamed("k1", CLASS_PLAIN_VOLUME, "_global", nullptr, {1000, 580, 2400}, {300, 0, 0});
    object->AddString(ATTR_MANUFACTURER, "kessa", true);
  }

  const CGenLine& OnlyLine() const {
    EXPECT_EQ(object->GetGenLines().size(), 1u);
    return object->GetGenLines().at(0);
  }

  QxTestScene scene;
  CPO_QX* object = nullptr;
};

TEST_F(KranzGenline, CrownLineRunsAlongTheTopFrontEdgeBeyondBothEnds) {
  GetKessaUtil()->MakeGenline4Kranz(object, 12.0, 20.0, 30.0);
  const CGenLine& line = OnlyLine();
  EXPECT_EQ(line.start, (QxPoint{-20, 0, 2400}));
  EXPECT_EQ(line.end, (QxPoint{1030, 0, 2400}));
  EXPECT_EQ(line.depthPoint, (QxPoint{-20, 580, 2400}));
  EXPECT_EQ(line.switches, (std::array<long, 3>{1, 1, 1}));
  EXPECT_EQ(line.owner, object);
  EXPECT_EQ(line.ownerSwitch, 1);
  EXPECT_EQ(line.ownerClassId, TYPEID_GENLINE_KRANZ);
  EXPECT_EQ(line.values, (std::array<double, 6>{}));
  EXPECT_EQ(line.depth, 200.0);
  EXPECT_EQ(line.height, 12.0);
  EXPECT_EQ(line.profileSwitch, 1);
  EXPECT_EQ(line.GetPolyIdGuid(), "KRANZ");
  EXPECT_EQ(line.GetManufacturer(), "kessa");
}

TEST_F(KranzGenline, CornerSegmentGivesTheSameLineForEitherSide) {
  GetKessaUtil()->MakeGenline4KranzEckSegment(object, 0.0, "L", 0.0, 0.0);
  GetKessaUtil()->MakeGenline4KranzEckSegment(object, 0.0, "R", 0.0, 0.0);
  ASSERT_EQ(object->GetGenLines().size(), 2u);
  const CGenLine& left = object->GetGenLines().at(0);
  const CGenLine& right = object->GetGenLines().at(1);
  EXPECT_EQ(left.start, object->GetP5());
  EXPECT_EQ(left.end, object->GetP6());
  EXPECT_EQ(left.depthPoint, object->GetP8());
  EXPECT_EQ(right.start, left.start);
  EXPECT_EQ(right.end, left.end);
  EXPECT_EQ(right.ownerClassId, TYPEID_GENLINE_KRANZ);
}

TEST_F(KranzGenline, TirnCrownLineTakesTheObjectsDepthAndTheCallersPolygon) {
  GetKessaUtil()->MakeGenline4TirnKranz(object, "TIRN_PP_7", 5.0, 0.0, 0.0);
  const CGenLine& line = OnlyLine();
  EXPECT_EQ(line.ownerClassId, TYPEID_GENLINE_TIRN_KRANZPP);
  EXPECT_EQ(line.depth, 580.0);
  EXPECT_EQ(line.height, 5.0);
  EXPECT_EQ(line.GetPolyIdGuid(), "TIRN_PP_7");
}

TEST_F(KranzGenline, NoObjectAddsNothingAndReportsNothing) {
  GetKessaUtil()->MakeGenline4Kranz(nullptr, 0.0, 0.0, 0.0);
  GetKessaUtil()->MakeGenline4KranzEckSegment(nullptr, 0.0, "L", 0.0, 0.0);
  GetKessaUtil()->MakeGenline4TirnKranz(nullptr, "X", 0.0, 0.0, 0.0);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
  EXPECT_EQ(object->GetGenLines().size(), 0u);
}

TEST_F(KranzGenline, RightReturnPairsWithTheLeftReturnOfTheSameIndex) {
  std::vector<CPO_QX*> left;
  std::vector<CPO_QX*> right;
  for (int i = 0; i < 3; ++i) {
    left.push_back(scene.Place(CLASS_GEOMETRY_PART, "_global", object));
    left.back()->AddKey(KEY_4002023);
  }
  for (int i = 0; i < 2; ++i) {
    right.push_back(scene.Place(CLASS_GEOMETRY_PART, "_global", object));
    right.back()->AddKey(KEY_4002024);
  }
  EXPECT_EQ(GetKessaUtil()->GetRetourenPaarRechts(left[0]), right[0]);
  EXPECT_EQ(GetKessaUtil()->GetRetourenPaarRechts(left[1]), right[1]);
  EXPECT_EQ(GetKessaUtil()->GetRetourenPaarRechts(left[2]), nullptr);
  EXPECT_EQ(GetKessaUtil()->GetRetourenPaarRechts(right[0]), nullptr);
}

}  // namespace

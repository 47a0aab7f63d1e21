/*
 * Checks where a placed object's corner points lie and how it moves. A parameterised test places a
 * child inside a parent turned about z, compares the child's world corners P1 and P3 with
 * hand-worked points, then maps P3 back to local space. The other tests read local corners of a
 * turned object, move it along its own axes and read its size limits.
 */
#include <gtest/gtest.h>

#include "QxTestScene.h"
#include "qx/core/CQxMath3D.h"

namespace {

struct RotatedParentCase {
  double parentRotZ;
  QxPoint expectedP1w;  // child at (100, 0, 0), 200 x 50 x 10, below a parent at (1000, 500, 0)
  QxPoint expectedP3w;
};

class WorldCornersTest : public ::testing::TestWithParam<RotatedParentCase> {};

TEST_P(WorldCornersTest, ChildCornersFollowTheParentChain) {
  QxTestScene scene;
  const auto& c = GetParam();
  CPO_QX* parent = scene.Place(30012, "_global", nullptr, {1000, 600, 2000}, {1000, 500, 0}, {0, 0, c.parentRotZ});
  CPO_QX* child = scene.Place(30000, "_global", parent, {200, 50, 10}, {100, 0, 0});
  EXPECT_TRUE(CQxMath3D::Equal(child->GetP1w(), c.expectedP1w, 1e-9));
  EXPECT_TRUE(CQxMath3D::Equal(child->GetP3w(), c.expectedP3w, 1e-9));
  EXPECT_TRUE(CQxMath3D::Equal(child->WorldToLocal(child->GetP3w()), child->GetP3(), 1e-9));
}

// Worked for 90°: the child's local P1 (100, 0) turns to (0, 100) and adds the parent's (1000,
// 500), giving (1000, 600); its P3 at (300, 50) turns to (-50, 300), giving (950, 800). At 270°
// the same points turn the other way, to (1000, 400) and (1050, 200).
INSTANTIATE_TEST_SUITE_P(Rotations, WorldCornersTest,
                         ::testing::Values(RotatedParentCase{0, {1100, 500, 0}, {1300, 550, 0}},
                                           RotatedParentCase{90, {1000, 600, 0}, {950, 800, 0}},
                                           RotatedParentCase{270, {1000, 400, 0}, {1050, 200, 0}}));

TEST(CPO_QXGeometry, LocalCornersAndMovesAlongOwnAxes) {
  QxTestScene scene;
  CPO_QX* o = scene.Place(30012, "_global", nullptr, {600, 400, 2000}, {0, 0, 0}, {0, 0, 90});
  // Local corners ignore the object's own 90° turn: P3 is the far bottom corner (600, 400, 0) and
  // P7 the same corner at full height.
  EXPECT_EQ(o->GetP3(), (QxPoint{600, 400, 0}));
  EXPECT_EQ(o->GetP7(), (QxPoint{600, 400, 2000}));
  // Moves follow the object's own axes. After the 90° turn its x axis points along world y, so 100
  // left-right gives (0, 100, 0). Its own y axis points along world -x, so 50 front-back gives
  // (-50, 100, 0).
  o->MovePOLeftRight(100);
  EXPECT_TRUE(CQxMath3D::Equal(o->GetPos(), {0, 100, 0}, 1e-9));
  o->MovePOFrontBack(50);
  EXPECT_TRUE(CQxMath3D::Equal(o->GetPos(), {-50, 100, 0}, 1e-9));
}

TEST(CPO_QXGeometry, DimLimitsFallBackToTheCurrentSize) {
  QxTestScene scene;
  CPO_QX* o = scene.Place(30012, "_global", nullptr, {600, 400, 2000});
  // With no limit values set, both limits equal the current size. Once values 10510 and 10505 are
  // added, they replace the maximum and minimum.
  EXPECT_EQ(o->GetDimMax(2), 2000);
  EXPECT_EQ(o->GetDimMin(0), 600);
  o->AddDouble(10510, 2400);
  o->AddDouble(10505, 300);
  EXPECT_EQ(o->GetDimMax(2), 2400);
  EXPECT_EQ(o->GetDimMin(0), 300);
}

}  // namespace

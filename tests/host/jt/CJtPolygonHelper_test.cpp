/*
 * Tests CJtPolygonHelper's polygon builders on a scene master. Each call records polygons on the
 * object, and PolygonsOf picks them out by key so that each test can check kind, face mask,
 * material and points. Points follow the box corners: P1 to P4 at the bottom and P5 to P8 on top,
 * with P1 front left and P3 back right. Laying again under a key replaces the polygon of the same
 * kind, or of the same face where faces differ, and the others stay.
 */
#include "qx/jt/CJtPolygonHelper.h"

#include <gtest/gtest.h>

#include "JtTestScene.h"

namespace {

class PolygonHelperTest : public ::testing::Test {
 protected:
  // Keeps the recorded order, which the tests rely on when they index the result.
  std::vector<QxRecordedPolygon> PolygonsOf(const CPO_QX* object, const std::string& key) {
    std::vector<QxRecordedPolygon> out;
    for (const QxRecordedPolygon& p : object->RecordedPolygons()) {
      if (p.key == key) out.push_back(p);
    }
    return out;
  }
  JtTestScene scene;
};

TEST_F(PolygonHelperTest, CuboidGivesTheOutlinesOfTheMaskedFacesOfTheBox) {
  CPO_QX* cabinet = scene.Own("c", JtTestScene::kMaster, nullptr, {600, 580, 2200});
  // Mask 63 sets all six face bits, giving six faces of four points, 24 in all; the 10 shifts the
  // box in x.
  CJtPolygonHelper::PPQuader11(cabinet, 10, 0, 0, 600, 580, 2200, 4001229, 63, false, 50010, 0);
  // Mask 1|8 gives the top and front faces only, top first, for 8 points.
  CJtPolygonHelper::PPQuader11(cabinet, 0, 0, 0, 600, 580, 2200, 7, 1 | 8, false, 50010, 0);

  const auto all = PolygonsOf(cabinet, "4001229");
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].kind, 50010);
  EXPECT_EQ(all[0].faceMask, 63);
  ASSERT_EQ(all[0].points.size(), 24u);
  // Top face first (P5 P6 P7 P8), right face last (P2 P3 P7 P6), the box starting at x = 10.
  EXPECT_EQ(all[0].points[0], (QxPoint{10, 0, 2200}));
  EXPECT_EQ(all[0].points[2], (QxPoint{610, 580, 2200}));
  EXPECT_EQ(all[0].points[20], (QxPoint{610, 0, 0}));
  EXPECT_EQ(all[0].points[23], (QxPoint{610, 0, 2200}));

  const auto topAndFront = PolygonsOf(cabinet, "7");
  ASSERT_EQ(topAndFront.size(), 1u);
  ASSERT_EQ(topAndFront[0].points.size(), 8u);
  EXPECT_EQ(topAndFront[0].points[4], (QxPoint{0, 0, 0}));  // front face: P1 P2 P6 P5
  EXPECT_EQ(topAndFront[0].points[6], (QxPoint{600, 0, 2200}));
}

TEST_F(PolygonHelperTest, LayingAgainReplacesTheSameKindUnderTheKeyOnly) {
  CPO_QX* cabinet = scene.Own("c", JtTestScene::kMaster, nullptr, {600, 580, 2200});
  for (int pass = 0; pass < 3; ++pass) {
    // The height grows by one on each pass; the z of 2202 seen after the loop shows that the third
    // contact polygon replaced the earlier two.
    CJtPolygonHelper::MakeContactpolyQuader11(cabinet, 0, 0, 0, 600, 580, 2200 + pass, 4000100, 63, false, false);
    // Face numbers 1 to 6 give face mask 63.
    CJtPolygonHelper::MakePickpolyQuader(cabinet, 0, 0, 0, 600, 580, 2200, 4000100, 1, 2, 3, 4, 5, 6);
    CJtPolygonHelper::PPQuader12(cabinet, 0, 0, 0, 600, 580, 2200, 1, false);
  }
  const auto under = PolygonsOf(cabinet, "4000100");
  ASSERT_EQ(under.size(), 2u);
  EXPECT_EQ(under[0].kind, CJtPolygonHelper::kKindContact);
  EXPECT_EQ(under[0].points[0].z, 2202.0);
  EXPECT_EQ(under[1].kind, CJtPolygonHelper::kKindPick);
  EXPECT_EQ(under[1].faceMask, 63);
  EXPECT_EQ(PolygonsOf(cabinet, "1").size(), 1u);
  // Three polygons in all: the contact and pick polygons under 4000100 and the cuboid under 1.
  EXPECT_EQ(cabinet->RecordedPolygons().size(), 3u);
}

TEST_F(PolygonHelperTest, ContactPolygonAndFacesKeepTheGivenPoints) {
  CPO_QX* cabinet = scene.Own("c", JtTestScene::kMaster, nullptr, {600, 580, 2200});
  const QxPoint p5 = cabinet->GetP5(), p6 = cabinet->GetP6(), p7 = cabinet->GetP7(), p8 = cabinet->GetP8();
  // Face 1 gives mask 1, and the unused point slots are null.
  CJtPolygonHelper::MakeContactPoly(cabinet, 1, 4000208, &p5, &p6, &p7, &p8, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr);
  const auto top = PolygonsOf(cabinet, "4000208");
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].points, (std::vector<QxPoint>{p5, p6, p7, p8}));
  EXPECT_EQ(top[0].faceMask, 1);

  // Contact faces on both sides under one key both stay; laid again, each replaces its own face only.
  const QxPoint p1 = cabinet->GetP1(), p2 = cabinet->GetP2(), p3 = cabinet->GetP3(), p4 = cabinet->GetP4();
  for (int pass = 0; pass < 2; ++pass) {
    CJtPolygonHelper::MakeContactPoly(cabinet, 6, 4002400, &p2, &p3, &p7, &p6, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
    CJtPolygonHelper::MakeContactPoly(cabinet, 5, 4002400, &p4, &p1, &p5, &p8, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
  }
  const auto sides = PolygonsOf(cabinet, "4002400");
  ASSERT_EQ(sides.size(), 2u);
  // Each face number sets one bit: face 6 gives 1 << (6 − 1) = 32 and face 5 gives 16.
  EXPECT_EQ(sides[0].faceMask, 32);
  EXPECT_EQ(sides[1].faceMask, 16);

  for (int pass = 0; pass < 2; ++pass) {
    const long material = 40 + pass;
    // The polygon's points are the pointers from the fourth on, and the first three do not appear
    // in it; material 41 shows that the second pass replaced the first.
    CJtPolygonHelper::MakePolyFace(cabinet, material, 1, 0, 200.0, &p4, &p3, &p5, &p5, &p6, &p7, &p8, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr);
    CJtPolygonHelper::MakePolyFace(cabinet, material, 1, 0, 200.0, &p1, &p2, &p6, &p1, &p2, &p6, &p5, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr);
  }
  const auto faces = PolygonsOf(cabinet, "1");
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].kind, CJtPolygonHelper::kKindFace);
  EXPECT_EQ(faces[0].material, "41");
  EXPECT_EQ(faces[1].points, (std::vector<QxPoint>{p1, p2, p6, p5}));
}

TEST_F(PolygonHelperTest, CuboidWithoutSizeUsesTheObjectBoxAndStackingIsRecorded) {
  CPO_QX* bed = scene.Own("b", JtTestScene::kMaster, nullptr, {900, 2000, 450});
  // Without sizes the box is the object's own 900 × 2000 × 450, so P7 lies at (900,2000,450).
  CJtPolygonHelper::PPQuader11(bed, 1, 63, false, 50010, 0);
  EXPECT_EQ(PolygonsOf(bed, "1")[0].points[2], (QxPoint{900, 2000, 450}));

  // The stacking polygon is recorded under key 7, and the call's arguments are logged with doubles
  // written without decimals.
  CJtPolygonHelper::MakePolygons4Tetris(bed, 7, 2, 929.0, 258.0, 0, 0, 0, 900, 2000, 450);
  EXPECT_EQ(PolygonsOf(bed, "7")[0].kind, CJtPolygonHelper::kKindStacking);
  EXPECT_EQ(scene.recorder().CallsNamed("MakePolygons4Tetris")[0].args,
            (std::vector<std::string>{"b", "7", "2", "929", "258", "0", "0", "0", "900", "2000", "450"}));
}

}  // namespace

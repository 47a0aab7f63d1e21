/*
 * Tests the host's room-roof queries on a GeometryScene: a roof set by QxSetRoomRoof is met by a
 * cabinet's top face, by segments in room coordinates, or by segments given in an object's own
 * coordinates. The top-face query leaves its answers (roof type, low point type and l1) in the
 * controller, where the Roof getters read them back for index 0 afterwards. Each test builds its
 * own scene, and most set the roof before placing objects. QxFixRoofAnswer replaces both kinds of
 * answer for one object.
 */
#include <gtest/gtest.h>

#include <string>

#include "GeometryScene.h"
#include "qx/geometry/QxRoof.h"

namespace {

// Falls to the left over 1400 mm from 2600 to 1200: one millimetre down per millimetre towards x = 0.
constexpr QxRoomRoof kLeftRoof{2, 8, 1200, 2600, 1400, 0};

// What one top-face query leaves behind: whether the face meets the slope, plus the type, low
// point type and l1 read right after it.
struct TopFaceResult {
  bool meets;
  long type;
  long lowPoint;
  double l1;
};

// Tests the face through P5, P6 and P8 under the object's world matrix, then reads the answers
// that call stored; the getters must come after the intersection, not before.
TopFaceResult TestTopFace(GeometryScene& scene, CPO_QX* o) {
  CQxMc& mc = scene.mc();
  TopFaceResult r{};
  r.meets =
      mc.RoofWithRoofIntersection(o->GetP5(), o->GetP6(), o->GetP8(), o->GetWorldMatrix().m, 0.0, 0, 7, -1, false);
  r.type = mc.RoofGetRoofType(0);
  r.lowPoint = mc.RoofGetRoofLowPointType(0);
  r.l1 = mc.RoofGetRoof_l1();
  return r;
}

struct TopFaceCase {
  const char* name;
  QxRoomRoof roof;
  QxPoint pos;
  QxPoint dim;
  double rotZ;
  TopFaceResult expected;
};

class RoofTopFaceTest : public ::testing::TestWithParam<TopFaceCase> {};

TEST_P(RoofTopFaceTest, TopFaceMeetsTheSlopeAndLeavesItsAnswers) {
  const TopFaceCase& c = GetParam();
  GeometryScene scene;
  ASSERT_EQ(QxSetRoomRoof(scene.mc(), c.roof), "");
  CPO_QX* o = scene.Cabinet("C", c.pos.x, c.pos.y, GeometryScene::kCabinet, c.dim, c.rotZ);
  const TopFaceResult r = TestTopFace(scene, o);
  EXPECT_EQ(r.meets, c.expected.meets);
  EXPECT_EQ(r.type, c.expected.type);
  EXPECT_EQ(r.lowPoint, c.expected.lowPoint);
  EXPECT_NEAR(r.l1, c.expected.l1, 1e-9);
  // Only the answer at index 0 is filled; index 1 stays 0.
  EXPECT_EQ(scene.mc().RoofGetRoofType(1), 0);
}

// Under kLeftRoof the slope stands at 1200 + x up to x 1400. A cabinet at x 0..600 lies wholly
// under it (1800 < 2200 at x 600), so l1 is 600. At x 800 the slope reaches 2200 at x 1000,
// leaving 200. At x 1000 the top only touches. At x 1500 it is past the slope even at 3000 high.
// Turned 180 at (600, 600), it covers the same area as the first case.
INSTANTIATE_TEST_SUITE_P(
    Slopes, RoofTopFaceTest,
    ::testing::Values(
        TopFaceCase{"left_whole_top_under", kLeftRoof, {0, 0, 0}, {600, 600, 2200}, 0, {true, 2, 8, 600}},
        TopFaceCase{"left_partly_under", kLeftRoof, {800, 0, 0}, {600, 600, 2200}, 0, {true, 2, 8, 200}},
        TopFaceCase{"left_touching_only", kLeftRoof, {1000, 0, 0}, {600, 600, 2200}, 0, {false, 0, 0, 0}},
        TopFaceCase{"beyond_the_slope", kLeftRoof, {1500, 0, 0}, {600, 600, 3000}, 0, {false, 0, 0, 0}},
        TopFaceCase{"turned_half_round", kLeftRoof, {600, 600, 0}, {600, 600, 2200}, 180, {true, 2, 8, 600}},
        TopFaceCase{"right", {1, 2, 1200, 2600, 1400, 3000}, {2400, 0, 0}, {600, 600, 2200}, 0, {true, 1, 2, 600}},
        TopFaceCase{"back", {3, 4, 1800, 2600, 800, 600}, {0, 0, 0}, {600, 600, 2200}, 0, {true, 3, 4, 400}}),
    [](const ::testing::TestParamInfo<TopFaceCase>& info) { return std::string(info.param.name); });

TEST(RoomRoof, WithoutARoofNothingMeetsIt) {
  GeometryScene scene;
  CPO_QX* o = scene.Cabinet("C", 0);
  const TopFaceResult r = TestTopFace(scene, o);
  EXPECT_FALSE(r.meets);
  EXPECT_EQ(r.type, 0);
  EXPECT_EQ(r.lowPoint, 0);
  QxPoint hit{7, 7, 7};
  double distance = 5;
  // Without a roof, the outputs keep the values they had, and the object form answers -1.
  EXPECT_FALSE(scene.mc().RoofIntersectionLineRoof({0, 0, 0}, {0, 0, 9000}, hit, true, distance, 0, 0.0, true));
  EXPECT_EQ(scene.mc().RoofIntersectionLineRoofFromLO(o, o->GetP6(), {-400, 0, 2200}, hit, 0, 0.0), -1);
  EXPECT_EQ(hit, (QxPoint{7, 7, 7}));
  EXPECT_EQ(distance, 5);
}

// A refused roof names the bad field and leaves the earlier roof set, so a cabinet at x 0 still
// meets it.
TEST(RoomRoof, OutOfRangeFieldsAreNamedAndTheRoofStays) {
  GeometryScene scene;
  ASSERT_EQ(QxSetRoomRoof(scene.mc(), kLeftRoof), "");
  QxRoomRoof bad = kLeftRoof;
  bad.type = 4;
  EXPECT_EQ(QxSetRoomRoof(scene.mc(), bad), "type");
  bad = kLeftRoof;
  bad.lowPointType = 6;
  EXPECT_EQ(QxSetRoomRoof(scene.mc(), bad), "lowPointType");
  bad = kLeftRoof;
  bad.depth = 0;
  EXPECT_EQ(QxSetRoomRoof(scene.mc(), bad), "depth");
  bad = kLeftRoof;
  bad.ridgeHeight = 1000;
  EXPECT_EQ(QxSetRoomRoof(scene.mc(), bad), "ridgeHeight");
  EXPECT_TRUE(TestTopFace(scene, scene.Cabinet("C", 0)).meets);
}

struct LineCase {
  const char* name;
  QxPoint from;
  QxPoint to;
  bool meets;
  QxPoint hit;
  double distance;
};

class RoofLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(RoofLineTest, SegmentMeetsTheSlopeAtItsFirstPointOnOrAboveIt) {
  const LineCase& c = GetParam();
  GeometryScene scene;
  ASSERT_EQ(QxSetRoomRoof(scene.mc(), kLeftRoof), "");
  QxPoint hit{-1, -1, -1};
  double distance = -1;
  // Only x, z and distance are compared; hit.y is not checked.
  EXPECT_EQ(scene.mc().RoofIntersectionLineRoof(c.from, c.to, hit, true, distance, 0, 0.0, true), c.meets);
  EXPECT_NEAR(hit.x, c.hit.x, 1e-9);
  EXPECT_NEAR(hit.z, c.hit.z, 1e-9);
  EXPECT_NEAR(distance, c.distance, 1e-9);
}

// At x 500 the slope stands at 1700, so the vertical segment meets it after 1700 mm, and one
// starting at 2000 is already above it with distance 0. The top edge at 2200 reaches the slope at
// x 1000, 400 mm from its start.
INSTANTIATE_TEST_SUITE_P(
    Segments, RoofLineTest,
    ::testing::Values(LineCase{"vertical_edge", {500, 0, 0}, {500, 0, 3000}, true, {500, 0, 1700}, 1700},
                      LineCase{
                          "top_edge_towards_the_low_side", {1400, 0, 2200}, {800, 0, 2200}, true, {1000, 0, 2200}, 400},
                      LineCase{"starting_above", {500, 0, 2000}, {500, 0, 2500}, true, {500, 0, 2000}, 0},
                      LineCase{"staying_below", {500, 0, 0}, {500, 0, 1000}, false, {-1, -1, -1}, -1},
                      LineCase{"under_the_flat_ceiling", {1500, 0, 0}, {1500, 0, 3000}, false, {-1, -1, -1}, -1}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(RoomRoof, LineFromAnObjectWorksInItsCoordinates) {
  GeometryScene scene;
  ASSERT_EQ(QxSetRoomRoof(scene.mc(), kLeftRoof), "");
  // Turned half round at x 1400: its P5 stands at the room's x 1400 and its +x runs towards the room's -x.
  CPO_QX* turned = scene.Cabinet("C", 1400, 600, GeometryScene::kCabinet, {600, 600, 2200}, 180);
  QxPoint hit;
  EXPECT_EQ(scene.mc().RoofIntersectionLineRoofFromLO(turned, turned->GetP5(), {1000, 0, 2200}, hit, 0, 0.0), 0);
  // The hit comes back in the cabinet's coordinates: local x 400 is room x 1400 - 400 = 1000,
  // where the slope stands at 2200.
  EXPECT_NEAR(hit.x, 400, 1e-9);  // the room's x 1000
  EXPECT_NEAR(hit.z, 2200, 1e-9);

  CPO_QX* low = scene.Cabinet("D", 1400, 0, GeometryScene::kCabinet, {600, 600, 1000});
  // The segment keeps to height 1000, below a slope that is at least 1200 high, so -1 means no
  // meeting.
  EXPECT_EQ(scene.mc().RoofIntersectionLineRoofFromLO(low, low->GetP6(), {-400, 0, 1000}, hit, 0, 0.0), -1);
}

TEST(RoomRoof, FixedAnswersReplaceTheRoomRoofForTheirObject) {
  GeometryScene scene;
  ASSERT_EQ(QxSetRoomRoof(scene.mc(), kLeftRoof), "");
  CPO_QX* fixedIn = scene.Cabinet("A", 3000);
  CPO_QX* fixedOut = scene.Cabinet("B", 0, 1000);
  CPO_QX* unfixed = scene.Cabinet("C", 0);
  // fixedIn stands past the slope and fixedOut under it, so the results below can only come from
  // the fixed answers; the optional point is what the object form of the line query returns.
  QxFixRoofAnswer(scene.mc(), fixedIn, {true, 1, 4, 123.0, QxPoint{1, 2, 3}});
  QxFixRoofAnswer(scene.mc(), fixedOut, {false, 2, 8, 0.0, std::nullopt});

  TopFaceResult r = TestTopFace(scene, fixedIn);
  EXPECT_TRUE(r.meets);
  EXPECT_EQ(r.type, 1);
  EXPECT_EQ(r.lowPoint, 4);
  EXPECT_EQ(r.l1, 123.0);
  r = TestTopFace(scene, fixedOut);
  EXPECT_FALSE(r.meets);
  // A fixed answer that does not meet reads type 0, although 2 was fixed.
  EXPECT_EQ(r.type, 0);
  EXPECT_TRUE(TestTopFace(scene, unfixed).meets);

  QxPoint hit;
  EXPECT_EQ(scene.mc().RoofIntersectionLineRoofFromLO(fixedIn, fixedIn->GetP6(), {0, 0, 0}, hit, 0, 0.0), 0);
  EXPECT_EQ(hit, (QxPoint{1, 2, 3}));
  // With no fixed point and no meeting, the object form answers -1.
  EXPECT_EQ(scene.mc().RoofIntersectionLineRoofFromLO(fixedOut, fixedOut->GetP6(), {-400, 0, 2200}, hit, 0, 0.0), -1);
}

}  // namespace

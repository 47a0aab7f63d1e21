#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "GeometryScene.h"
#include "qx/core/CGraphicObject.h"
#include "qx/core/QxTables.h"
#include "qx/geometry/QxRoomWalls.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

// Three 600 mm cabinets side by side: left at x 0, middle at 600, right at 1200.
class ThreeCabinets : public ::testing::Test {
 protected:
  void SetUp() override {
    left = scene.Cabinet("L", 0, 0, GeometryScene::kDreher);
    middle = scene.Cabinet("M", 600);
    right = scene.Cabinet("R", 1200);
    scene.mc().TouchInfoSetFilter(10, 0);
  }
  GeometryScene scene;
  CPO_QX* left = nullptr;
  CPO_QX* middle = nullptr;
  CPO_QX* right = nullptr;
};

TEST_F(ThreeCabinets, LeftFaceFindsTheLeftCabinetWithContactDataAlongTheFace) {
  ASSERT_EQ(scene.Rectangle(middle, 1, 4, 8), 1);
  CPolyline outline;
  double a = 0, b = 0, c = 0, d = 0;
  EXPECT_EQ(scene.mc().TouchInfoGetRectangleContactdata(0, &outline, 0, a, b, c, d), left);
  // Along P1 -> P4 (depth) and across it towards P8 (height), in the middle cabinet's coordinates.
  EXPECT_DOUBLE_EQ(a, 0);
  EXPECT_DOUBLE_EQ(b, 600);
  EXPECT_DOUBLE_EQ(c, 0);
  EXPECT_DOUBLE_EQ(d, 2200);
  ASSERT_EQ(outline.Vertices().size(), 4u);
  for (const QxPolylineVertex& v : outline.Vertices()) EXPECT_NEAR(v.point.x, 0.0, 1e-9);
  EXPECT_EQ(scene.ContactAt(1).object, nullptr);
}

// A scene cleared whole and filled anew: the queries find the new objects only, also where a new one stands at a
// place an old one held.
TEST_F(ThreeCabinets, QueriesAfterTheSceneWasClearedFindOnlyTheNewObjects) {
  ASSERT_EQ(scene.Rectangle(middle, 3, 2, 6), 1);
  scene.mc().DeleteAllObjects();
  CPO_QX* newLeft = scene.Cabinet("L2", 0, 0, GeometryScene::kDreher);
  CPO_QX* newMiddle = scene.Cabinet("M2", 600);
  ASSERT_EQ(scene.Rectangle(newMiddle, 1, 4, 8), 1);
  EXPECT_EQ(scene.ContactAt(0).object, newLeft);
  EXPECT_EQ(scene.Rectangle(newMiddle, 3, 2, 6), 0);
  EXPECT_EQ(scene.Ray(newMiddle, {600, 300, 150}, {1, 0, 0}, 60.0).object, nullptr);
}

TEST_F(ThreeCabinets, RightFaceGivesTheFullSurfaceValuesFromItsThirdCorner) {
  // The right face named from its back corner: P3 -> P2 runs along the depth, then up towards P6.
  ASSERT_EQ(scene.Rectangle(middle, 3, 2, 6), 1);
  const GeometryScene::Contact contact = scene.ContactAt(0);
  EXPECT_EQ(contact.object, right);
  EXPECT_DOUBLE_EQ(contact.b, middle->GetDimY());
  EXPECT_DOUBLE_EQ(contact.d, middle->GetDimZ());
}

TEST_F(ThreeCabinets, RayFromTheRightFaceFindsTheRightCabinetAtItsDistance) {
  GeometryScene::Hit hit = scene.Ray(middle, {600, 300, 150}, {1, 0, 0}, 60.0);
  EXPECT_EQ(hit.object, right);
  EXPECT_DOUBLE_EQ(hit.distance, 0.0);
  EXPECT_EQ(hit.point, (QxPoint{600, 300, 150}));

  right->SetPosX(1232);
  hit = scene.Ray(middle, {600, 300, 150}, {2, 0, 0}, 60.0);
  EXPECT_EQ(hit.object, right);
  EXPECT_NEAR(hit.distance, 32.0, 1e-9);
  EXPECT_NEAR(hit.point.x, 632.0, 1e-9);

  hit = scene.Ray(middle, {600, 300, 150}, {1, 0, 0}, 30.0);
  EXPECT_EQ(hit.object, nullptr);
  EXPECT_EQ(hit.distance, 30.0);  // the range comes back unchanged
  EXPECT_EQ(hit.point, (QxPoint{-1, -1, -1}));
}

TEST_F(ThreeCabinets, RayPassesTheQueryingObjectAndTheNeighbourItLeaves) {
  // From the middle's right face leftwards: it leaves the right cabinet's face, crosses the middle itself and
  // enters the left cabinet 600 mm on.
  const GeometryScene::Hit hit = scene.Ray(middle, {600, 300, 150}, {-1, 0, 0}, 0.0);
  EXPECT_EQ(hit.object, left);
  EXPECT_NEAR(hit.distance, 600.0, 1e-9);
}

TEST_F(ThreeCabinets, ContactsFollowTheObjectsWhenTheSceneChanges) {
  left->SetPosX(-50);
  EXPECT_EQ(scene.Rectangle(middle, 1, 4, 8), 0);
  left->SetPosX(0);
  EXPECT_EQ(scene.Rectangle(middle, 1, 4, 8), 1);
  left->MovePOFrontBack(700);
  EXPECT_EQ(scene.Rectangle(middle, 1, 4, 8), 0);
  EXPECT_EQ(scene.Ray(middle, {0, 300, 150}, {-1, 0, 0}, 60.0).object, nullptr);

  // A child moves with its parent: off the ray's path, then onto it.
  CPO_QX* group = scene.Place(30012, "_global", nullptr, {}, {5000, 3000, 0});
  CPO_QX* inner = scene.Cabinet("I", 0, 0, GeometryScene::kCabinet, {600, 600, 2200}, 0, 0, group);
  EXPECT_EQ(scene.Ray(middle, {600, 300, 150}, {1, 0, 0}, 0.0).object, right);
  scene.mc().DeleteObject(right);
  EXPECT_EQ(scene.Ray(middle, {600, 300, 150}, {1, 0, 0}, 0.0).object, nullptr);
  group->SetPosY(0);
  const GeometryScene::Hit hit = scene.Ray(middle, {600, 300, 150}, {1, 0, 0}, 0.0);
  EXPECT_EQ(hit.object, inner);
  EXPECT_NEAR(hit.distance, 3800.0, 1e-9);

  // An object sized before the host placed it is there at once.
  CPO_QX* sized = scene.PlaceNamed("S", GeometryScene::kSizedWhenMade, "geo", nullptr, {600, 600, 2200});
  EXPECT_EQ(scene.Ray(middle, {0, 300, 150}, {-1, 0, 0}, 60.0).object, sized);
}

TEST_F(ThreeCabinets, ContactOfARemovedObjectReadsAsNone) {
  ASSERT_EQ(scene.Rectangle(middle, 1, 4, 8), 1);
  scene.mc().DeleteObject(left);
  EXPECT_EQ(scene.ContactAt(0).object, nullptr);
  CQxStringTable table;
  scene.mc().TouchInfoGetRectangleContactdataToTable(&table);
  EXPECT_EQ(table.GetRowCount(), 0);
}

TEST_F(ThreeCabinets, ContactTableIsReplacedWithOneRowPerContact) {
  right->SetDim(600, 650, 2200);  // 50 mm deeper, flush at the front
  CQxStringTable table;
  table.AddRow({"old", "", "", "", "", ""});
  table.AddRow({"older"});
  ASSERT_EQ(scene.Rectangle(middle, 2, 3, 6), 1);
  scene.mc().TouchInfoGetRectangleContactdataToTable(&table);
  ASSERT_EQ(table.GetRowCount(), 1);
  EXPECT_EQ(table.GetString(0, 0, "?"), "R");
  EXPECT_EQ(table.GetString(2, 0, "?"), "-50");
  EXPECT_EQ(table.GetString(4, 0, "?"), "600");  // a side contact lies at one width position
  EXPECT_EQ(table.GetString(5, 0, "?"), "600");
}

struct FilterCase {
  const char* name;
  std::vector<long> filter;  // as passed, ending in 0
  std::vector<const char*> found;
};

class TouchFilterTest : public ::testing::TestWithParam<FilterCase> {};

// Around the middle cabinet's left face: a DREHER (master) at the left, a plain volume (host object, not a master)
// in front of its lower half, a master inside the middle cabinet and a non-master that carries a contact cuboid
// under key 4002400 beside the upper half.
TEST_P(TouchFilterTest, FilterDecidesWhichObjectsTouch) {
  GeometryScene scene;
  scene.Cabinet("L", 0, 0, GeometryScene::kDreher, {600, 600, 1000});
  CPO_QX* middle = scene.Cabinet("M", 600);
  scene.PlaceNamed("V", 30016, "_global", nullptr, {600, 600, 1000}, {0, 0, 1000});
  scene.Cabinet("inside", 0, 0, GeometryScene::kCabinet, {100, 100, 100}, 0, 0, middle);
  CPO_QX* panel = scene.PlaceNamed("P", 30000, "_global", nullptr, {600, 600, 200}, {0, 0, 2000});
  CJtPolygonHelper::MakeContactpolyQuader11(panel, 0, 0, 0, 600, 600, 200, 4002400, 63, false, false);
  CJtPolygonHelper::PPQuader11(panel, 0, 0, 0, 600, 600, 200, 4002401, 63, false, 50010, 0);

  const std::vector<long>& ids = GetParam().filter;
  if (ids.size() == 2) {
    scene.mc().TouchInfoSetFilter(ids[0], ids[1]);
  } else if (ids.size() == 3) {
    scene.mc().TouchInfoSetFilter(ids[0], ids[1], ids[2]);
  } else {
    ASSERT_EQ(ids.size(), 5u);
    scene.mc().TouchInfoSetFilter({ids[0], ids[1], ids[2], ids[3], ids[4]});
  }
  const long count = scene.Rectangle(middle, 1, 4, 8);
  std::vector<std::string> guids;
  for (long i = 0; i < count; ++i) guids.push_back(scene.ContactAt(i).object->GetGUID());
  EXPECT_EQ(guids, std::vector<std::string>(GetParam().found.begin(), GetParam().found.end()));
}

INSTANTIATE_TEST_SUITE_P(Entries, TouchFilterTest,
                         ::testing::Values(FilterCase{"masters_but_not_own_descendants", {10, 0}, {"L"}},
                                           FilterCase{"type_id", {30016, 0}, {"V"}},
                                           FilterCase{"union_in_scene_order", {30016, 4000141, 0}, {"L", "V"}},
                                           FilterCase{"contact_polygon_key", {4002400, 0}, {"P"}},
                                           FilterCase{"pick_polygon_key_is_no_target", {4002401, 0}, {}},
                                           FilterCase{"entries_after_the_end_are_ignored", {0, 10}, {}},
                                           FilterCase{"list_form", {10, 30016, 4002400, 0, 0}, {"L", "V", "P"}}),
                         [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST(TouchFilter, StaysUntilResetOrReplaced) {
  GeometryScene scene;
  scene.Cabinet("L", 0);
  CPO_QX* middle = scene.Cabinet("M", 600);
  scene.mc().TouchInfoSetFilter(10, 0);
  EXPECT_EQ(scene.Rectangle(middle, 1, 4, 8), 1);
  EXPECT_EQ(scene.Rectangle(middle, 1, 4, 8), 1);
  scene.mc().TouchInfoSetFilter(4000141, 0);
  EXPECT_EQ(scene.Rectangle(middle, 1, 4, 8), 0);
  scene.mc().TouchInfoSetFilter(10, 0);
  scene.mc().TouchInfoFilterReset();
  EXPECT_EQ(scene.Rectangle(middle, 1, 4, 8), 0);
  EXPECT_EQ(scene.Ray(middle, {0, 300, 150}, {-1, 0, 0}, 60).object, nullptr);
}

struct ContactCase {
  const char* name;
  QxPoint pos;  // of a 600 x 600 x 2200 cabinet beside one at the origin
  bool touches;
};

class ContactToleranceTest : public ::testing::TestWithParam<ContactCase> {};

TEST_P(ContactToleranceTest, TouchNeedsAnAreaWithinTheTolerance) {
  GeometryScene scene;
  CPO_QX* own = scene.Cabinet("O", 0);
  scene.PlaceNamed("N", GeometryScene::kCabinet, "geo", nullptr, {600, 600, 2200}, GetParam().pos);
  scene.mc().TouchInfoSetFilter(10, 0);
  EXPECT_EQ(scene.Rectangle(own, 2, 3, 6), GetParam().touches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Gaps, ContactToleranceTest,
                         ::testing::Values(ContactCase{"flush", {600, 0, 0}, true},
                                           ContactCase{"gap_within_tolerance", {600.005, 0, 0}, true},
                                           ContactCase{"gap_beyond_tolerance", {600.02, 0, 0}, false},
                                           ContactCase{"overlapping_shared_side", {584, 0, 0}, true},
                                           ContactCase{"edge_only", {600, 600, 0}, false},
                                           ContactCase{"strip_narrower_than_tolerance", {600, 599.995, 0}, false},
                                           ContactCase{"above_the_face", {600, 0, 2200}, false}),
                         [](const ::testing::TestParamInfo<ContactCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(TouchContacts, BottomContactsComeInSceneOrderWithUnclippedExtents) {
  GeometryScene scene;
  // Placed right one first: scene order, not position, orders the contacts.
  scene.Cabinet("B", 700, 0, GeometryScene::kCabinet, {600, 600, 500});
  scene.Cabinet("A", -100, 0, GeometryScene::kCabinet, {500, 600, 500});
  CPO_QX* shelf = scene.Cabinet("S", 0, 0, GeometryScene::kCabinet, {1000, 600, 300}, 0, 500);
  scene.mc().TouchInfoSetFilter(10, 0);
  ASSERT_EQ(scene.Rectangle(shelf, 1, 4, 3), 2);
  // Across P1 -> P4 the face runs along the width: c and d are the start and end along it.
  const GeometryScene::Contact first = scene.ContactAt(0);
  const GeometryScene::Contact second = scene.ContactAt(1);
  EXPECT_EQ(first.object->GetGUID(), "B");
  EXPECT_DOUBLE_EQ(first.c, 700);
  EXPECT_DOUBLE_EQ(first.d, 1300);
  EXPECT_EQ(second.object->GetGUID(), "A");
  EXPECT_DOUBLE_EQ(second.c, -100);
  EXPECT_DOUBLE_EQ(second.d, 400);
}

TEST(TouchContacts, RotatedObjectsUseTheirOwnAxes) {
  GeometryScene scene;
  // Turned a quarter to the left, the cabinet's left face looks towards -y in the room.
  CPO_QX* turned = scene.Cabinet("T", 1000, 1000, GeometryScene::kCabinet, {600, 600, 2200}, 90);
  CPO_QX* beside = scene.Cabinet("N", 400, 400);  // occupies x 400..1000, y 400..1000
  scene.mc().TouchInfoSetFilter(10, 0);
  ASSERT_EQ(scene.Rectangle(turned, 1, 4, 8), 1);
  EXPECT_EQ(scene.ContactAt(0).object, beside);
  const GeometryScene::Hit hit = scene.Ray(turned, {0, 300, 100}, {-1, 0, 0}, 50);
  EXPECT_EQ(hit.object, beside);
  EXPECT_NEAR(hit.distance, 0.0, 1e-9);
  EXPECT_EQ(scene.Ray(turned, {600, 300, 100}, {1, 0, 0}, 50).object, nullptr);
}

// Blocks of growing size under a cabinet: one the fine grid files, one only the coarse grid holds, and one too
// large for either. Each is found below the cabinet and by a ray down, also after it moved.
TEST(TouchContacts, LargeObjectsAreFoundWhateverTheirSize) {
  for (const double side : {2000.0, 40000.0, 2000000.0}) {
    SCOPED_TRACE(side);
    GeometryScene scene;
    scene.mc().TouchInfoSetFilter(10, 0);
    CPO_QX* cabinet = scene.Cabinet("C", 0, 0, GeometryScene::kCabinet, {600, 600, 2200}, 0, 100);
    CPO_QX* block = scene.Cabinet("B", -side / 2, -side / 2, GeometryScene::kCabinet, {side, side, 100});
    for (const double shift : {0.0, 300.0}) {
      block->SetPosX(-side / 2 + shift);
      EXPECT_EQ(scene.Rectangle(cabinet, 1, 4, 2), 1);
      EXPECT_EQ(scene.ContactAt(0).object, block);
      EXPECT_EQ(scene.Ray(cabinet, {300, 300, 0}, {0, 0, -1}, 500).object, block);
    }
  }
}

TEST_F(ThreeCabinets, RectangleAndRayFindsGoIntoTheDistanceListUntilReset) {
  CQxMc& mc = scene.mc();
  CSearchLODistanceList& list = mc.GetSearchLODistanceList();
  CPO_QX* beyond = scene.Cabinet("B", 1830);
  list.Reset();
  mc.TouchInfoSetFilter(10, 0);
  ASSERT_EQ(scene.Rectangle(middle, 1, 4, 8), 1);
  ASSERT_EQ(scene.Ray(right, {600, 300, 100}, {1, 0, 0}, 50).object, beyond);
  ASSERT_EQ(list.GetLOCount(), 2);
  EXPECT_EQ(list.GetLOAt(0), left);
  EXPECT_DOUBLE_EQ(list.GetDistanceAt(0), 0.0);
  EXPECT_EQ(list.GetLOAt(1), beyond);
  EXPECT_DOUBLE_EQ(list.GetDistanceAt(1), 30.0);
  ASSERT_EQ(scene.Rectangle(middle, 2, 3, 6), 1);
  list.SortByNearest();
  EXPECT_EQ(list.GetLOAt(2), beyond);

  mc.DeleteObject(beyond);
  EXPECT_EQ(list.GetLOCount(), 2);
  list.Reset();
  EXPECT_EQ(list.GetLOAt(0), nullptr);
  scene.Rectangle(middle, 2, 3, 6);
  mc.EvaluatePass();
  EXPECT_EQ(list.GetLOCount(), 0);
}

TEST(NearestQuad, GapToTheFacingWallInFrontWithinTheSearchDistanceFurnitureAside) {
  GeometryScene scene;
  CPO_QX* unit = scene.Cabinet("U", 0);
  scene.Cabinet("beside", 610);  // a cabinet 10 mm to the right is furniture, whatever the filter
  scene.Cabinet("behind", -600);
  scene.mc().TouchInfoSetFilter(10, 30016, 0);
  double o1 = 0, o2 = 0, o3 = 0, o4 = 0;
  long ol = 0;
  const auto nearest = [&](double range) {
    return scene.mc().TouchInfoGetNearestQuadDist(unit, unit->GetP3(), unit->GetP7(), unit->GetP2(), range, 3, o1, o2,
                                                  o3, o4, ol, true, nullptr, "");
  };
  EXPECT_EQ(nearest(50.0), QX_NO_NEAREST_QUAD);

  // Walls right of the unit, one behind its left face (facing away) and one turned a quarter: its face along y at
  // x = 625 faces the unit's right face.
  QxSetRoomWalls(scene.mc(), {{{100, 600, 2200}, {-800, 0, 0}, {}}, {{3000, 100, 2600}, {725, -1000, 0}, {0, 0, 90}}});
  EXPECT_NEAR(nearest(50.0), 25.0, 1e-9);
  EXPECT_EQ(nearest(20.0), QX_NO_NEAREST_QUAD);
  QxSetRoomWalls(scene.mc(), {{{100, 600, 2200}, {600, 0, 0}, {}}});
  EXPECT_NEAR(nearest(50.0), 0.0, 1e-9);
  // A wall without thickness is refused and the walls stay as they were.
  EXPECT_EQ(QxSetRoomWalls(scene.mc(), {{{100, 600, 2200}, {}, {}}, {{100, 0, 2600}, {}, {}}}), 1);
  EXPECT_NEAR(nearest(50.0), 0.0, 1e-9);
  // A wall beside the unit's face but not in front of it does not count.
  QxSetRoomWalls(scene.mc(), {{{100, 600, 2200}, {610, 700, 0}, {}}});
  EXPECT_EQ(nearest(50.0), QX_NO_NEAREST_QUAD);
}

TEST(RoomWalls, NearestUprightFaceInFrontWithinReachAndLength) {
  const std::vector<QxBox> walls = {QxWallBox({{4000, 100, 2600}, {0, 3000, 0}, {}}),
                                    QxWallBox({{100, 4000, 2600}, {-100, 0, 0}, {}})};
  // In front of the back wall's face (y = 3000) and of the left wall's (x = 0): the nearer one wins.
  const auto back = QxNearestWallFace(walls, {2000, 2800, 500}, 1000);
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->distance, 200, 1e-9);
  EXPECT_EQ(back->normal, (QxPoint{0, -1, 0}));
  EXPECT_EQ(back->point, (QxPoint{2000, 3000, 500}));
  const auto left = QxNearestWallFace(walls, {150, 2000, 0}, 1000);
  ASSERT_TRUE(left);
  EXPECT_NEAR(left->distance, 150, 1e-9);
  EXPECT_EQ(left->normal, (QxPoint{1, 0, 0}));
  EXPECT_FALSE(QxNearestWallFace(walls, {2000, 1000, 0}, 1000));  // out of reach
  EXPECT_FALSE(QxNearestWallFace(walls, {5000, 2900, 0}, 1000));  // beyond the back wall's length
  EXPECT_FALSE(QxNearestWallFace({}, {0, 0, 0}, 1000));
}

}  // namespace

// A ray across a scene whose objects stand kilometres apart (a plan far beyond any room) looks at the filed objects
// along it instead of stepping through every cell between them, and still finds the nearest in front.
TEST(TouchContacts, RaysAcrossAFarFlungSceneFindTheNearestObjectInFront) {
  for (const double far : {4000.0, 8.0e9}) {
    SCOPED_TRACE(far);
    GeometryScene scene;
    scene.mc().TouchInfoSetFilter(10, 0);
    CPO_QX* cabinet = scene.Cabinet("C", 0);
    CPO_QX* behind = scene.Cabinet("H", -far);
    CPO_QX* beyond = scene.Cabinet("F", 2 * far);
    CPO_QX* front = scene.Cabinet("N", far);
    EXPECT_EQ(scene.Ray(cabinet, {600, 300, 100}, {1, 0, 0}, 0).object, front);
    EXPECT_NEAR(scene.Ray(cabinet, {600, 300, 100}, {1, 0, 0}, 0).distance, far - 600, 1e-6);
    EXPECT_EQ(scene.Ray(cabinet, {0, 300, 100}, {-1, 0, 0}, 0).object, behind);
    EXPECT_EQ(scene.Ray(front, {600, 300, 100}, {1, 0, 0}, 0).object, beyond);
    EXPECT_EQ(scene.Ray(cabinet, {600, 300, 100}, {1, 0, 0}, far / 2).object, nullptr);
  }
}

// Along such a ray the box it enters first is offered first, even when it leaves that box after another: a long
// cabinet with a short one standing inside its far end.
TEST(TouchContacts, RayAcrossAFarFlungSceneFindsTheBoxItEntersFirst) {
  const double far = 8.0e9;
  GeometryScene scene;
  scene.mc().TouchInfoSetFilter(10, 0);
  CPO_QX* cabinet = scene.Cabinet("C", 0);
  CPO_QX* longer = scene.Cabinet("L", far, 0, GeometryScene::kCabinet, {3000, 600, 2200});
  scene.Cabinet("S", far + 1000);
  const GeometryScene::Hit hit = scene.Ray(cabinet, {600, 300, 100}, {1, 0, 0}, 0);
  EXPECT_EQ(hit.object, longer);
  EXPECT_NEAR(hit.distance, far - 600, 1e-6);
}

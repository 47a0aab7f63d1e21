// The door frame under a sloped ceiling: a TV shelf in front of the door keeps it from being fixed.
#include <gtest/gtest.h>

#include "DoorScene.h"
#include "qx/geometry/QxRoof.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

TEST_F(DoorTest, TvShelfWithin1100InFrontClearsTheFixedDoor) {
  // A roof of type 1 falling left over the frames: each frame meets it and would be fixed.
  ASSERT_EQ(
      QxSetRoomRoof(scene.mc(), {.type = 1, .lowPointType = 8, .kneeHeight = 1200, .ridgeHeight = 2600, .depth = 1400}),
      "");
  const struct {
    const char* name;
    double gap;  // from the frame's front to the shelf's contact polygon; 0 for no shelf
    bool fixed;
  } cases[] = {{"no_shelf", 0, true},
               {"shelf_at_1000", 1000, false},
               {"shelf_at_1099", 1099, false},
               {"shelf_at_1150", 1150, true}};
  double y = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* door = Place(CLASS_30012, {500, 20, 2000}, {0, y += 3000, 0});
    CPO_QX* frame = Place(TYPEID_JT_TUERRAHMEN, {500, 20, 2000}, {}, door);
    if (c.gap > 0) {
      CPO_QX* shelf = Place(CLASS_GEOMETRY_PART, {500, 400, 600}, {0, y + 20 + c.gap, 700});
      CJtPolygonHelper::MakeContactpolyQuader11(shelf, 0, 0, 0, 500, 400, 600, KEY_TV_SHELF_CONTACT, 63, false, false);
    }
    Run(frame);
    ASSERT_NE(KessaChild(frame, "65.0"), nullptr);  // the frame meets the roof
    EXPECT_EQ(frame->GetLongLocal(ATTR_DOOR_FIXED, 0), c.fixed ? 1 : 0);
    EXPECT_EQ(frame->GetLongLocal(ATTR_TV_SHELF_IN_FRONT, 0), c.fixed ? 0 : 1);
  }
}

}  // namespace

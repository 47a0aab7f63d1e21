// The roof cut of an object's edges, the profile offset along the slope and the drawer's reduced-depth name.
#include <gtest/gtest.h>

#include <string>

#include "QxTestScene.h"
#include "frame/steps/KessaDachschnitt.h"
#include "kessa_keys.h"
#include "objects/cabinet/C_KESSA_SCH_SCHUBKASTEN.h"
#include "qx/geometry/QxRoof.h"

namespace {

class RoofCut : public ::testing::Test {
 protected:
  void SetUp() override {
    // Knee 1200 at x = 0, ridge 2600 at x = 1400: the roof falls to the left at 45 degrees.
    ASSERT_EQ(QxSetRoomRoof(
                  scene.mc(),
                  {.type = 2, .lowPointType = 8, .kneeHeight = 1200, .ridgeHeight = 2600, .depth = 1400, .wall = 0}),
              "");
  }
  QxTestScene scene;
};

TEST_F(RoofCut, EdgeBelowTheRoofLeavesThePoint) {
  CPO_QX* part = scene.Place(CLASS_PLAIN_VOLUME, "_global", nullptr, {100, 20, 500}, {600, 0, 0});
  QxPoint point = part->GetP5();
  SchnittpunktDachLokal(*part, part->GetP1w(), part->GetP5w(), point);
  EXPECT_EQ(point.x, 0);
  EXPECT_EQ(point.z, 500);
}

TEST_F(RoofCut, HitComesInTheObjectsOwnAxes) {
  // Turned by 90 degrees, the object's width runs along the room's y: its right edge stands at room x = 300, where
  // the roof is 1500 high, and the hit comes back at the object's own x = 100, not at room x = 300.
  CPO_QX* part = scene.Place(CLASS_PLAIN_VOLUME, "_global", nullptr, {100, 20, 2000}, {300, 0, 0}, {0, 0, 90});
  QxPoint point = part->GetP6();
  SchnittpunktDachLokal(*part, part->GetP2w(), part->GetP6w(), point);
  EXPECT_NEAR(point.x, 100, 1e-6);
  EXPECT_NEAR(point.y, 0, 1e-6);
  EXPECT_NEAR(point.z, 1500, 1e-6);
}

TEST(RoofCutOffset, PitchWithoutUsableSineGivesNone) {
  EXPECT_FALSE(KessaRoofCutOffset(0.0).has_value());
  EXPECT_FALSE(KessaRoofCutOffset(180.0).has_value());
  ASSERT_TRUE(KessaRoofCutOffset(30.0).has_value());
  EXPECT_NEAR(*KessaRoofCutOffset(30.0), 110.0, 1e-9);
}

TEST(DrawerName, ReducedDepthMarksAndCutsLongNamesOnly) {
  const struct {
    std::string name;
    std::string expected;
  } cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOP41ST"},
      {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOP41"},
      {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQ"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(KessaReducedDepthName(c.name), c.expected) << c.name;
}

}  // namespace

/*
 * Checks the roof tools. With no host answers set, the room roof given to QxSetRoomRoof decides
 * whether an object meets the roof and which roof values come back. Answers set in QxHostAnswers,
 * per object or for every object, override that geometry. Each call is also recorded by the
 * scene's recorder with its arguments as text.
 */
#include "qx/jt/JtRoofTools.h"

#include <gtest/gtest.h>

#include "JtTestScene.h"
#include "qx/core/QxPickState.h"
#include "qx/geometry/QxRoof.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

class RoofToolsTest : public ::testing::Test {
 protected:
  // Passes the object's own P5, P6, P8 and world matrix, with 40.0 as the sixth argument; the
  // first test reads that argument back from the recording.
  bool MeetsRoof(CPO_QX* o) {
    return JtRoofTools::RoofWithRoofIntersection_SeitlichHinten(
        o, o->GetP5(), o->GetP6(), o->GetP8(), o->GetWorldMatrix(), 40.0, 0.0, 3, false, 0, 0.0, "", 0, 0);
  }
  JtTestScene scene;
};

TEST_F(RoofToolsTest, WithoutAnswersTheRoomRoofDecides) {
  CPO_QX* under = scene.Own("under", JtTestScene::kMaster, nullptr, {600, 580, 2200});
  CPO_QX* free = scene.Own("free", JtTestScene::kMaster, nullptr, {600, 580, 2200}, {2000, 0, 0});
  // Each value starts at 9 so the test can see that the call overwrites it.
  double values[4] = {9, 9, 9, 9};

  EXPECT_FALSE(MeetsRoof(under));
  EXPECT_FALSE(JtRoofTools::GetRoofValuesBasedOnRoofType(under, values[0], values[1], values[2], values[3], 1, 0, 0, 0,
                                                         0, 0, 0, 0, 0, 0, 0));
  // Even when the call fails, the fourth output is set to 0 rather than left at 9.
  EXPECT_EQ(values[3], 0.0);

  // Falling to the left from 2600 mm to the knee wall at x = 0, 1200 mm high, over 1400 mm: a 45 degree slope.
  ASSERT_EQ(QxSetRoomRoof(scene.mc(), {2, 8, 1200.0, 2600.0, 1400.0, 0.0}), "");
  EXPECT_TRUE(MeetsRoof(under));
  // free stands at x = 2000 with a width of 600, beyond the 1400 mm run of the slope, so it does
  // not meet the roof.
  EXPECT_FALSE(MeetsRoof(free));
  EXPECT_TRUE(JtRoofTools::GetRoofValuesBasedOnRoofType(under, values[0], values[1], values[2], values[3], 1, 0, 0, 0,
                                                        0, 0, 0, 0, 0, 0, 0));
  // The first three outputs are the third to fifth fields given to QxSetRoomRoof, in that order.
  EXPECT_EQ(values[0], 1200.0);
  EXPECT_EQ(values[1], 2600.0);
  EXPECT_EQ(values[2], 1400.0);
  // The angle is derived from a rise of 2600 − 1200 = 1400 over a run of 1400, so atan(1) gives 45
  // degrees.
  EXPECT_NEAR(values[3], 45.0, 1e-9);
  EXPECT_EQ(scene.recorder().CallsNamed("RoofWithRoofIntersection_SeitlichHinten")[0].args[5], "40");
}

TEST_F(RoofToolsTest, AnswersOverrideTheRoomRoof) {
  CPO_QX* under = scene.Own("under", JtTestScene::kMaster, nullptr, {600, 580, 2200});
  CPO_QX* free = scene.Own("free", JtTestScene::kMaster, nullptr, {600, 580, 2200}, {2000, 0, 0});
  ASSERT_EQ(QxSetRoomRoof(scene.mc(), {2, 8, 1200.0, 2600.0, 1400.0, 0.0}), "");
  // Per-object answers reverse the geometry: under now misses the roof and free meets it.
  QxHostAnswers::Get().SetFor(under, "RoofWithRoofIntersection_SeitlichHinten", false);
  QxHostAnswers::Get().SetFor(free, "RoofWithRoofIntersection_SeitlichHinten", true);
  // An answer set for all objects fills all four outputs in order, whatever the object.
  QxHostAnswers::Get().SetValues("GetRoofValuesBasedOnRoofType",
                                 {QxValue(0.0), QxValue(0.0), QxValue(0.0), QxValue(66.0)});

  EXPECT_FALSE(MeetsRoof(under));
  EXPECT_TRUE(MeetsRoof(free));
  double a = 0, b = 0, c = 0, angle = 0;
  EXPECT_TRUE(JtRoofTools::GetRoofValuesBasedOnRoofType(free, a, b, c, angle, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(angle, 66.0);

  JtRoofTools::SetRoofDistancePerpendicularToSideAndBack(under, 0.0, 0.0, "", -1, false);
  // Arguments are recorded as text: the GUID comes first, 0.0 becomes "0" and the flag becomes
  // "false".
  EXPECT_EQ(scene.recorder().CallsNamed("SetRoofDistancePerpendicularToSideAndBack")[0].args,
            (std::vector<std::string>{"under", "0", "0", "", "-1", "false"}));
}

}  // namespace

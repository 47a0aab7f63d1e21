#pragma once
// A test scene for the rails, chests, panels, side uprights, shelf boards, inserts and end panels: the plug-in
// registered with the host and the bundled product data, whose program "KVS1" gives their finishes (rails "alu",
// chest "weiss"/"glatt"/"g1", panel "weiss", upright pieces "buche", end panel value "ew"), model numbers, rail
// articles by length class ("L20" up to 2000, "L30" up to 3000), panel height classes ("H10" up to 100, "H20" up to
// 200; the upper bound is the standard height), the panel's standard width 1200 and custom-make model "SAB".

#include <gtest/gtest.h>

#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/geometry/QxRoof.h"

class KessaWardrobeTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // An object of the plug-in of program KVS1 with an article, standing in the scene (or below the parent).
  CPO_QX* Place(const std::string& id, long type, QxPoint dim, QxPoint pos = {}, const std::string& article = "",
                CPO_QX* parent = nullptr);
  // One host evaluation of the object.
  void Run(CPO_QX* object) { scene.mc().HostRun(object); }
  void SetRoomHeight(double height) { scene.root()->AddDouble(ATTR_SCENE_DOUBLE_M10020, height, true); }
  void SetRoof(const QxRoomRoof& roof) { ASSERT_EQ(QxSetRoomRoof(scene.mc(), roof), ""); }

  QxTestScene scene;
};

// The marker message of the object's marker child under the pair ("999999.99"); "" when there is none.
std::string WardrobeMarker(const CPO_QX* object, const std::string& pair);
// The graphic name of the object's geometry child under the pair; "-" when there is none.
std::string WardrobeBody(const CPO_QX* object, const std::string& pair);

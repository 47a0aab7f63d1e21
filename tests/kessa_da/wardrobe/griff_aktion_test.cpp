// The grip drag of panels and side uprights: what stops it, the limits a drag stops at, the left edge that keeps
// the right one in place, objects without limits and the snap to an align point.
#include <string>
#include <vector>

#include "KessaWardrobeScene.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

class GripDrag : public KessaWardrobeTest {
 protected:
  // Drags the grip of the object to the mouse point (world), as the host does while the user drags.
  bool Drag(CPO_QX* object, long grip, QxPoint to, long buttons = 16, CPO_QX* hit = nullptr) {
    QxPickState& pick = QxPickState::Get();
    pick.Reset();
    pick.SetLastGripCode(grip);
    pick.SetMouseButtonBits(buttons);
    pick.SetMousePoint(to);
    pick.SetHit(hit);
    return object->SetAction(grip, false);
  }

  CPO_QX* Panel(QxPoint pos = {}) {
    CPO_QX* panel = Place("p", TYPEID_BLENDE, {800, 20, 100}, pos, "BL100");
    panel->AddDouble(ATTR_DIM_X_MIN, 300, true);
    panel->AddDouble(ATTR_DIM_X_MAX, 1500, true);
    panel->AddDouble(ATTR_DIM_Z_MIN, 50, true);
    panel->AddDouble(ATTR_DIM_Z_MAX, 400, true);
    return panel;
  }
};

TEST_F(GripDrag, NoButtonNoGripOrNoStepChangeNothing) {
  CPO_QX* panel = Panel();
  const struct {
    const char* what;
    long grip;
    QxPoint to;
    long buttons;
  } cases[] = {
      {"no button bit 16", GRIP_RIGHT, {1000, 0, 100}, 1},
      {"no grip", -1, {1000, 0, 100}, 16},
      {"the mouse on the right top corner", GRIP_RIGHT, {800, 0, 100}, 16},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Drag(panel, c.grip, c.to, c.buttons)) << c.what;
    EXPECT_EQ(panel->GetDimX(), 800) << c.what;
    EXPECT_EQ(panel->GetDimZ(), 100) << c.what;
    EXPECT_TRUE(scene.recorder().CallsNamed("RunActionGroups").empty()) << c.what;
  }
}

TEST_F(GripDrag, RightAndTopGripsFollowTheMouseWithinTheLimits) {
  CPO_QX* panel = Panel({100, 0, 0});
  const struct {
    long grip;
    QxPoint to;
    double width;
    double height;
  } cases[] = {
      {GRIP_RIGHT, {1100, 0, 100}, 1000, 100},  // 200 wider
      {GRIP_RIGHT, {2500, 0, 100}, 1500, 100},  // beyond the maximum: stops there
      {GRIP_RIGHT, {200, 0, 100}, 300, 100},    // below the minimum: stops there
      {GRIP_HEIGHT, {400, 0, 250}, 300, 250},   // the top follows the mouse
      {GRIP_HEIGHT, {400, 0, 900}, 300, 400},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Drag(panel, c.grip, c.to));
    EXPECT_EQ(panel->GetDimX(), c.width) << c.to.x;
    EXPECT_EQ(panel->GetDimZ(), c.height) << c.to.z;
  }
  // The action groups get the grip and the change against the size at the start of the step.
  const auto runs = scene.recorder().CallsNamed("RunActionGroups");
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].args, (std::vector<std::string>{"p", "3004", "200", "0", "0"}));
  EXPECT_EQ(runs[3].args, (std::vector<std::string>{"p", "3001", "150", "0", "0"}));
}

TEST_F(GripDrag, AMinimumAboveTheMaximumWins) {
  CPO_QX* panel = Panel();
  panel->AddDouble(ATTR_DIM_X_MIN, 1600, true);
  Drag(panel, GRIP_RIGHT, {900, 0, 100});
  EXPECT_EQ(panel->GetDimX(), 1600);
}

TEST_F(GripDrag, LeftGripMovesTheLeftEdgeAndKeepsTheRightOne) {
  CPO_QX* panel = Panel({1000, 0, 0});
  Drag(panel, GRIP_LEFT, {900, 0, 50});
  EXPECT_EQ(panel->GetDimX(), 900);
  EXPECT_EQ(panel->GetPosX(), 900);
  // Dragged beyond the maximum the width stays at the limit: already there, the panel does not move.
  Drag(panel, GRIP_LEFT, {-2000, 0, 50});
  EXPECT_EQ(panel->GetDimX(), 1500);
  EXPECT_EQ(panel->GetPosX(), 300);
  Drag(panel, GRIP_LEFT, {-3000, 0, 50});
  EXPECT_EQ(panel->GetDimX(), 1500);
  EXPECT_EQ(panel->GetPosX(), 300);
}

TEST_F(GripDrag, AnObjectWithoutLimitsIsNeverSqueezedToNothing) {
  CPO_QX* upright = Place("u", TYPEID_WANGE, {19, 300, 1800}, {}, "W180");
  Drag(upright, GRIP_RIGHT, {500, 0, 1800});
  EXPECT_EQ(upright->GetDimX(), 19);
  Drag(upright, GRIP_HEIGHT, {0, 0, 1000});
  EXPECT_EQ(upright->GetDimZ(), 1800);
  Drag(upright, GRIP_LEFT, {-100, 0, 1800});
  EXPECT_EQ(upright->GetDimX(), 19);
  EXPECT_EQ(upright->GetPosX(), 0);
  // Limits of 0 count as none.
  upright->AddDouble(ATTR_DIM_Z_MAX, 0.0, true);
  upright->AddDouble(ATTR_DIM_Z_MIN, 0.0, true);
  Drag(upright, GRIP_HEIGHT, {0, 0, 2400});
  EXPECT_EQ(upright->GetDimZ(), 1800);
  // Without own limits the product data's limit counts (the panel's standard width 1200).
  CPO_QX* panel = Place("p", TYPEID_BLENDE, {800, 20, 100}, {}, "BL100");
  Drag(panel, GRIP_RIGHT, {2000, 0, 100});
  EXPECT_EQ(panel->GetDimX(), 1200);
}

TEST_F(GripDrag, AnAlignPointUnderTheCursorIsSnappedTo) {
  CPO_QX* panel = Panel();
  CPO_QX* cabinet = Place("c", TYPEID_SK_KOMMODE, {600, 500, 800}, {2000, 0, 0});
  QxHostAnswers::Get().SetValuesFor(cabinet, "GetAlignPoint", {QxValue(1200.0), QxValue(0.0), QxValue(300.0)});
  Drag(panel, GRIP_RIGHT, {850, 0, 100}, 16, cabinet);
  EXPECT_EQ(panel->GetDimX(), 1200);
  Drag(panel, GRIP_HEIGHT, {850, 0, 120}, 16, cabinet);
  EXPECT_EQ(panel->GetDimZ(), 300);
}

}  // namespace

// The cross-line fascia panel: the custom-make surcharge per off-grid dimension, the grip drag and the drop.
#include <gtest/gtest.h>

#include <string>

#include "GlobalScene.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

class GlobalFascia : public GlobalTest {
 protected:
  CPO_QX* Fascia(QxPoint dim, QxPoint pos = {}, const std::string& article = "VB1") {
    CPO_QX* fascia = Place(TYPEID_PO_GLOBAL_BLENDE, "BLG1", dim, pos, {}, article);
    fascia->AddDouble(ATTR_DIM_X_MIN, 100, true);
    fascia->AddDouble(ATTR_DIM_X_MAX, 600, true);
    return fascia;
  }
  // Drags the grip to the mouse point (world), as the host does while the user drags.
  bool Drag(CPO_QX* fascia, long grip, QxPoint to, bool flag = false) {
    QxPickState& pick = QxPickState::Get();
    pick.Reset();
    pick.SetLastGripCode(grip);
    pick.SetMouseButtonBits(16);
    pick.SetMousePoint(to);
    return fascia->SetAction(grip, flag);
  }
};

TEST_F(GlobalFascia, OneSurchargeStepPerDimensionOffTheStandardSizes) {
  const struct {
    QxPoint dim;
    long quantity;
  } cases[] = {{{350, 20, 2000}, 1}, {{350, 20, 1900}, 2}, {{400, 20, 2000}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dim.x) + " x " + std::to_string(c.dim.z));
    CPO_QX* fascia = Fascia(c.dim);
    Pass();
    const CPO_QX* surcharge = KessaChild(fascia, "34534.4563");
    EXPECT_EQ(surcharge == nullptr ? 0 : surcharge->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), c.quantity);
    if (surcharge != nullptr) {
      EXPECT_EQ(surcharge->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
    }
    const CPO_QX* body = KessaChild(fascia, "10.1234");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "VB1");
    scene.mc().DeleteObject(fascia);
  }
}

TEST_F(GlobalFascia, SurchargeGoesOnceTheFasciaIsBackOnTheGrid) {
  CPO_QX* fascia = Fascia({350, 20, 2000});
  Pass();
  ASSERT_NE(KessaChild(fascia, "34534.4563"), nullptr);
  fascia->SetDimX(300);
  Pass();
  EXPECT_EQ(KessaChild(fascia, "34534.4563"), nullptr);
}

TEST_F(GlobalFascia, GripsResizeWithinTheLimits) {
  CPO_QX* fascia = Fascia({350, 20, 2000}, {1000, 0, 0});
  EXPECT_FALSE(Drag(fascia, GRIP_RIGHT, {1000 + 900, 0, 1000}));
  EXPECT_EQ(fascia->GetDimX(), 600) << "beyond the maximum width: stops at it";

  CPO_QX* left = Fascia({350, 20, 2000}, {3000, 0, 0});
  EXPECT_FALSE(Drag(left, GRIP_LEFT, {3000 - 50, 0, 1000}));
  EXPECT_EQ(left->GetDimX(), 400);
  EXPECT_EQ(left->GetPosX(), 2950) << "the right edge keeps its place";

  const std::size_t runs = scene.recorder().CallsNamed("RunActionGroups").size();
  EXPECT_FALSE(Drag(left, GRIP_LEFT, {3000 - 100, 0, 1000}, true));
  EXPECT_EQ(scene.recorder().CallsNamed("RunActionGroups").size(), runs) << "a follow-up call runs no action groups";
}

TEST_F(GlobalFascia, HorizontalFasciaLiesOnTopBelowTheCrown) {
  CPO_QX* wardrobe = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "BLG1", {1000, 600, 2200}, {500, 0, 0});
  wardrobe->SetRotZ(90);
  wardrobe->AddLong(ATTR_LONG_4001225, 1, true);
  CPO_QX* fascia = Fascia({1000, 20, 100}, {0, 3000, 0});
  EXPECT_TRUE(Drop(fascia, wardrobe, 0));
  EXPECT_EQ(fascia->GetPosZ(), 2200 - 60);
  EXPECT_EQ(fascia->GetPosX(), 500);
  EXPECT_EQ(fascia->GetRotZ(), 90);
}

TEST_F(GlobalFascia, DropWithoutArticleNumberIsReportedAndRefused) {
  CPO_QX* fascia = Fascia({100, 20, 2000}, {7, 0, 0}, "");
  const std::size_t before = scene.recorder().Diagnostics().size();
  EXPECT_FALSE(Drop(fascia, nullptr, 0));
  EXPECT_EQ(scene.recorder().Diagnostics().size(), before + 1);
  EXPECT_EQ(fascia->GetPosX(), 7);
}

}  // namespace

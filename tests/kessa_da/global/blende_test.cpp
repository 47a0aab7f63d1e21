// The cross-line fascia panel: its article found by size, the custom-make surcharge per off-grid dimension, the grip
// drag, the drop and the numbers its error frames report.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GlobalScene.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// Every fascia here gets widths of 100 to 600 and heights of 1000 to 2400; the grip test's
// stopping points come from these limits.
class GlobalFascia : public GlobalTest {
 protected:
  CPO_QX* Fascia(QxPoint dim, QxPoint pos = {}, const std::string& article = "VB1") {
    CPO_QX* fascia = Place(TYPEID_PO_GLOBAL_BLENDE, "BLG1", dim, pos, {}, article);
    fascia->AddDouble(ATTR_DIM_X_MIN, 100, true);
    fascia->AddDouble(ATTR_DIM_X_MAX, 600, true);
    fascia->AddDouble(ATTR_DIM_Z_MIN, 1000, true);
    fascia->AddDouble(ATTR_DIM_Z_MAX, 2400, true);
    return fascia;
  }
  // Drags the grip to the mouse point (world), as the host does while the user drags.
  bool Drag(CPO_QX* fascia, long grip, QxPoint to, bool flag = false) {
    // The pick state is a shared instance obtained through Get. It is reset first so that a
    // previous drag's grip and mouse data cannot leak into this one.
    QxPickState& pick = QxPickState::Get();
    pick.Reset();
    pick.SetLastGripCode(grip);
    pick.SetMouseButtonBits(16);
    pick.SetMousePoint(to);
    // SetAction's return value is passed straight to the caller; every drag in these tests expects
    // false.
    return fascia->SetAction(grip, flag);
  }
  // Each entry is the argument list of one recorded RunActionGroups call, kept in recording order.
  std::vector<std::vector<std::string>> ActionGroupRuns() {
    std::vector<std::vector<std::string>> runs;
    for (const auto& call : scene.recorder().CallsNamed("RunActionGroups")) runs.push_back(call.args);
    return runs;
  }
};

TEST_F(GlobalFascia, ArticleIsFoundByHeightOrTheHorizontalFasciasWidthElseAsEndSide) {
  // A vertical fascia is looked up by height, depth and width and gives "BA1". The horizontal
  // article "AUSGLEICHSBLENDE_H" with swapped sizes also gives "BA1". VB1 with horizontal sizes
  // finds nothing and keeps "VB1". Depth 30 matches as an end side and gives "ES1".
  const struct {
    const char* article;
    QxPoint dim;
    const char* complete;
  } cases[] = {
      {"VB1", {150, 20, 2000}, "BA1"},                 // vertical: height, depth, width
      {"AUSGLEICHSBLENDE_H", {2000, 20, 150}, "BA1"},  // horizontal: width, depth, height
      {"VB1", {2000, 20, 150}, "VB1"},                 // none found: the fascia's own article number
      {"VB1", {150, 30, 2000}, "ES1"},                 // as end side: depth, width, height
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.article) + " " + std::to_string(c.dim.x) + " x " + std::to_string(c.dim.y));
    CPO_QX* fascia = Fascia(c.dim, {}, c.article);
    Pass();
    EXPECT_EQ(fascia->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    scene.mc().DeleteObject(fascia);
  }
}

TEST_F(GlobalFascia, OneSurchargeStepPerDimensionOffTheStandardSizes) {
  // The standard widths are 300 and 400 and the standard height is 2000, as the trace test shows.
  // So 350 x 2000 is off in one dimension (1), 350 x 1900 in two (2) and 400 x 2000 in none (0).
  // VB2 has no standard sizes, so both dimensions count (2).
  const struct {
    QxPoint dim;
    const char* article;
    long quantity;
  } cases[] = {
      {{350, 20, 2000}, "VB1", 1},
      {{350, 20, 1900}, "VB1", 2},
      {{400, 20, 2000}, "VB1", 0},
      {{400, 20, 2000}, "VB2", 2},  // no standard sizes: neither dimension matches
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.article) + " " + std::to_string(c.dim.x) + " x " + std::to_string(c.dim.z));
    CPO_QX* fascia = Fascia(c.dim, {}, c.article);
    Pass();
    const CPO_QX* surcharge = KessaChild(fascia, "34534.4563");
    // A missing surcharge child counts as quantity 0, so the on-grid case must create no surcharge
    // child at all.
    EXPECT_EQ(surcharge == nullptr ? 0 : surcharge->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), c.quantity);
    if (surcharge != nullptr) {
      EXPECT_EQ(surcharge->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "SAB");
      EXPECT_EQ(surcharge->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
    }
    const CPO_QX* body = KessaChild(fascia, "10.1234");
    ASSERT_NE(body, nullptr);
    // The body child's graphic name must follow the article passed in, including VB2.
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), c.article);
    scene.mc().DeleteObject(fascia);
  }
}

TEST_F(GlobalFascia, StandardSizesAreTracedJoinedByHash) {
  Fascia({350, 20, 2000});
  Pass();
  std::vector<std::string> stamp;
  // Only the last LogJTFStamp2 event is kept, because each match overwrites `stamp`.
  for (const auto& event : scene.recorder().Trace()) {
    if (event.name == "LogJTFStamp2") stamp = event.args;
  }
  EXPECT_EQ(stamp, (std::vector<std::string>{"0", "83", "C_KESSA_PO_GLOBAL_BLENDE::Run",
                                             "StdBreiten = 300#400 StdHoehen = 2000"}));
}

TEST_F(GlobalFascia, SurchargeGoesOnceTheFasciaIsBackOnTheGrid) {
  // 350 is off the grid; after SetDimX(300) the fascia is back on it, and the next pass must
  // remove the surcharge child, not just set its quantity to zero.
  CPO_QX* fascia = Fascia({350, 20, 2000});
  Pass();
  ASSERT_NE(KessaChild(fascia, "34534.4563"), nullptr);
  fascia->SetDimX(300);
  Pass();
  EXPECT_EQ(KessaChild(fascia, "34534.4563"), nullptr);
}

TEST_F(GlobalFascia, GripsResizeWithinTheLimits) {
  // The right fascia starts at x 1000 with width 350. The drag asks for 900, but it stops at the
  // maximum of 600; the height drag to z 500 stops at the minimum of 1000.
  CPO_QX* right = Fascia({350, 20, 2000}, {1000, 0, 0});
  EXPECT_FALSE(Drag(right, GRIP_RIGHT, {1000 + 900, 0, 1000}));
  EXPECT_EQ(right->GetDimX(), 600) << "beyond the maximum width: stops at it";
  EXPECT_FALSE(Drag(right, GRIP_HEIGHT, {1300, 0, 500}));
  EXPECT_EQ(right->GetDimZ(), 1000) << "below the minimum height: stops at it";

  // The left fascia starts at x 3000 with width 350, so its right edge is at 3350. Moving the left
  // grip to 2950 gives a width of 400 = 3350 - 2950 and a position x of 2950.
  CPO_QX* left = Fascia({350, 20, 2000}, {3000, 0, 0});
  EXPECT_FALSE(Drag(left, GRIP_LEFT, {3000 - 50, 0, 1000}));
  EXPECT_EQ(left->GetDimX(), 400);
  EXPECT_EQ(left->GetPosX(), 2950) << "the right edge keeps its place";

  // The first call of each drag hands the action groups the change against the size at its start; a follow-up call
  // only resizes the fascia.
  EXPECT_FALSE(Drag(left, GRIP_LEFT, {2950 - 100, 0, 1000}, true));
  // The flagged drag to 2850 widens the fascia to 500 but adds no run. The recorded values are 250
  // = 600 - 350 for the right width, -1000 = 1000 - 2000 for the height, and -50 for the left
  // drag.
  EXPECT_EQ(left->GetDimX(), 500);
  EXPECT_EQ(ActionGroupRuns(), (std::vector<std::vector<std::string>>{{right->GetGUID(), "3004", "250", "0", "0"},
                                                                      {right->GetGUID(), "3001", "-1000", "0", "0"},
                                                                      {left->GetGUID(), "3003", "-50", "0", "0"}}));
}

TEST_F(GlobalFascia, HorizontalFasciaLiesOnTopBelowTheCrown) {
  // The wardrobe stands at x 500 and is turned by 90 degrees, and 4001225 is set on it. The
  // dropped fascia is expected to take the wardrobe's x and rotation and lie at 2140 = 2200 - 60.
  CPO_QX* wardrobe = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "BLG1", {1000, 600, 2200}, {500, 0, 0});
  wardrobe->SetRotZ(90);
  wardrobe->AddLong(ATTR_LONG_4001225, 1, true);
  CPO_QX* fascia = Fascia({1000, 20, 100}, {0, 3000, 0});
  EXPECT_TRUE(Drop(fascia, wardrobe, 0));
  EXPECT_EQ(fascia->GetPosZ(), 2200 - 60);
  EXPECT_EQ(fascia->GetPosX(), 500);
  EXPECT_EQ(fascia->GetRotZ(), 90);
}

// A fascia with an empty article must refuse the drop and add exactly one diagnostic with its own
// line, handler and method; its x stays at 7.
TEST_F(GlobalFascia, DropWithoutArticleNumberIsReportedAndRefused) {
  CPO_QX* wardrobe = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "BLG1", {1000, 600, 2200}, {500, 0, 0});
  CPO_QX* fascia = Fascia({1000, 20, 100}, {7, 0, 0}, "");
  const std::size_t before = scene.recorder().Diagnostics().size();
  EXPECT_FALSE(Drop(fascia, wardrobe, 0));
  ASSERT_EQ(scene.recorder().Diagnostics().size(), before + 1);
  const QxDiagnostic& reported = scene.recorder().Diagnostics().back();
  EXPECT_EQ(reported.line, 140);
  EXPECT_EQ(reported.handler, 221);
  EXPECT_EQ(reported.method, "C_KESSA_PO_GLOBAL_BLENDE::SetAlignByDrop");
  EXPECT_EQ(fascia->GetPosX(), 7) << "not placed, not even on top of the object under it";
}

TEST_F(GlobalFascia, RunAndGripReportFailuresWithTheirOwnNumbers) {
  // The hook makes the named host call throw. Each case expects exactly one new diagnostic
  // carrying the numbers and method of the frame that caught the failure.
  const auto fail = [](CPO_QX*) { throw std::runtime_error("host failure"); };
  const struct {
    const char* failingCall;
    bool grip;
    long line;
    long handler;
    const char* method;
  } cases[] = {
      {"ErzeugeAufpreis", false, 53, 123, "C_KESSA_PO_GLOBAL_BLENDE::Run"},
      {"RunActionGroups", true, 301, 436, "C_KESSA_PO_GLOBAL_BLENDE::SetAction"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failingCall);
    // The hooks are reset so that the previous case's failing call cannot fire again in this case.
    QxHostAnswers::Get().Reset();
    QxHostAnswers::Get().SetHook(c.failingCall, fail);
    // 350 x 1900 is off the grid in both dimensions, so the run has a surcharge to create.
    CPO_QX* fascia = Fascia({350, 20, 1900});
    const std::size_t before = scene.recorder().Diagnostics().size();
    if (c.grip) {
      EXPECT_FALSE(Drag(fascia, GRIP_RIGHT, {500, 0, 1000}));
    } else {
      Pass();
    }
    ASSERT_EQ(scene.recorder().Diagnostics().size(), before + 1);
    const QxDiagnostic& reported = scene.recorder().Diagnostics().back();
    EXPECT_EQ(reported.line, c.line);
    EXPECT_EQ(reported.handler, c.handler);
    EXPECT_EQ(reported.method, c.method);
    scene.mc().DeleteObject(fascia);
  }
}

}  // namespace

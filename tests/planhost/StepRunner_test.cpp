// Running scenario steps: what the object sees when the host calls it (pick state, drop side, grip), what the
// host does around the call (default drop placement, the pass after a recalculation request), exceptions leaving
// a plug-in method, and steps naming objects or functions that do not exist.
#include "StepRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PlanhostError.h"
#include "QxTestScene.h"
#include "ScenarioLoader.h"
#include "SceneBuilder.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"

namespace {

constexpr long kProbeType = 4000141;

// What a probe saw during the last host call.
struct Seen {
  std::string hitGuid;
  QxPoint pickPoint;
  long dropSide = 0;
  long gripCode = -1;
  bool mouseBit16 = false;
  QxPoint mousePoint;
  QxPoint dropAt;
  std::vector<std::string> menuCalls;
};
Seen g_seen;
// How the probe answers: place itself on a drop, raise in every entry point, ask for a recalculation on a menu.
bool g_placesItself = false;
bool g_raises = false;

class Probe : public CPO_QX {
 public:
  Probe() {
    SetTypeId(kProbeType);
    SetTypeText("PROBE");
  }
  bool SetAlignByDrop(long /*mode*/, double matrix[4][4]) override {
    Look();
    g_seen.dropAt = {matrix[0][3], matrix[1][3], matrix[2][3]};
    if (g_raises) throw std::runtime_error("drop failed");
    return g_placesItself;
  }
  bool SetAction(long /*code*/, bool /*flag*/) override {
    Look();
    if (g_raises) throw std::runtime_error("grip failed");
    return false;
  }
  void MENU_AppendMasterContextMenu(long /*mode*/, void* menu) override {
    g_seen.menuCalls.push_back("append");
    if (g_raises) throw std::runtime_error("menu failed");
    MENU_ResetLocalContextMenu();
    MENU_LocalContextItemAdd(7, "seven");
    MENU_AppendLocalMenuToMasterMenu(menu);
  }
  bool OnMenuId(long /*menuId*/) override {
    g_seen.menuCalls.push_back("id");
    if (g_raises) throw 42;
    GetQxMc()->RequestRecalculation(4);
    return true;
  }
  long EvaluateData4Print(CQxExportViewData* view, double /*matrix*/[4][4]) override {
    if (g_raises) throw std::runtime_error("print failed");
    view->graphics.AddText({1, 2, 3}, "probe", 10.0);
    return 1;
  }

 private:
  static void Look() {
    const QxPickState& pick = QxPickState::Get();
    g_seen.hitGuid = pick.Hit() != nullptr ? pick.Hit()->GetGUID() : "";
    g_seen.pickPoint = pick.PickPointLocal();
    g_seen.dropSide = GetVarGlobalTemp()->GetLong(50, 0);
    g_seen.gripCode = pick.LastGripCode();
    g_seen.mouseBit16 = pick.IsMouseButtonBit(16);
    g_seen.mousePoint = GetQxMc()->GetCurrentMousePoint();
  }
};

int CreateProbe(CPO_QX** out, long /*unused*/, long typeId) {
  if (typeId != kProbeType) return 0;
  *out = new Probe();
  return 1;
}

void DeleteProbe(CPO_QX* object) {
  delete object;
}

class StepRunnerTest : public testing::Test {
 protected:
  void SetUp() override {
    g_seen = Seen();
    g_placesItself = false;
    g_raises = false;
    scene_.mc().RegisterLibrary("kessa", &CreateProbe, &DeleteProbe);
  }

  // Builds the scene and runs the steps; answers the error message, or "" when all steps ran.
  std::string Run(const std::string& text) {
    try {
      scenario_ = ScenarioLoader::Parse(text, "s.json");
      SceneBuilder builder(scenario_, scene_.mc(), "");
      builder.PlaceObjects();
      runner_.emplace(scenario_, scene_.mc());
      for (const ScenarioStep& step : scenario_.steps) runner_->Run(step);
    } catch (const PlanhostError& e) {
      return e.what();
    }
    return "";
  }
  CPO_QX* Object(const std::string& id) { return scene_.mc().SearchLObyGuid(id); }

  QxTestScene scene_;
  Scenario scenario_;
  std::optional<StepRunner> runner_;
};

// A probe p standing in a turned group at (1000, 0, 0); a host volume h beside it.
constexpr char kObjects[] = R"("objects": [
  {"id": "g", "type": 30012, "pos": [1000, 0, 0], "rot": [0, 0, 90],
   "children": [{"id": "p", "type": 4000141, "dim": [500, 400, 700], "pos": [10, 20, 0]}]},
  {"id": "h", "type": 30016, "dim": [600, 600, 600], "pos": [0, 0, 0], "rot": [0, 0, 90]}])";

std::string WithSteps(const std::string& steps) {
  return std::string("{") + kObjects + ", \"steps\": [" + steps + "]}";
}

TEST_F(StepRunnerTest, DropHandsTheObjectHitPickPointAndSide) {
  g_placesItself = true;
  ASSERT_EQ(Run(WithSteps(R"({"drop": {"object": "p", "hit": "h", "point": [600, 0, 0], "side": 8}})")), "");
  EXPECT_EQ(g_seen.hitGuid, "h");
  EXPECT_EQ(g_seen.pickPoint, (QxPoint{600, 0, 0}));
  EXPECT_EQ(g_seen.dropSide, 8);
  // The drop matrix holds the pick point in the world: h is turned by 90 degrees.
  EXPECT_NEAR(g_seen.dropAt.x, 0.0, 1e-9);
  EXPECT_NEAR(g_seen.dropAt.y, 600.0, 1e-9);
  // The object placed itself: the host leaves its position alone and forgets the pick state afterwards.
  EXPECT_EQ(Object("p")->GetPos(), (QxPoint{10, 20, 0}));
  EXPECT_EQ(QxPickState::Get().Hit(), nullptr);
}

TEST_F(StepRunnerTest, DropTheObjectDeclinesPutsItAtThePickPoint) {
  ASSERT_EQ(Run(WithSteps(R"({"drop": {"object": "p", "point": [1000, 500, 0]}})")), "");
  EXPECT_EQ(g_seen.hitGuid, "");
  EXPECT_EQ(g_seen.dropSide, 0);
  // World (1000, 500, 0) in the coordinates of its parent g at (1000, 0, 0) turned by 90 degrees.
  const QxPoint pos = Object("p")->GetPos();
  EXPECT_NEAR(pos.x, 500.0, 1e-9);
  EXPECT_NEAR(pos.y, 0.0, 1e-9);
  EXPECT_EQ(Object("p")->GetPosZ(), 0.0);
}

TEST_F(StepRunnerTest, GripShowsGripCodeMouseButtonMousePointAndHit) {
  ASSERT_EQ(Run(WithSteps(R"({"grip": {"object": "p", "code": 3004, "to": [1200, 5, 700], "hit": "h"}})")), "");
  EXPECT_EQ(g_seen.gripCode, 3004);
  EXPECT_TRUE(g_seen.mouseBit16);
  EXPECT_EQ(g_seen.hitGuid, "h");
  EXPECT_EQ(g_seen.mousePoint.x, 1200.0);
  EXPECT_EQ(g_seen.mousePoint.y, 5.0);
  EXPECT_EQ(g_seen.mousePoint.z, 700.0);
  // After the step the pointer state is the host's idle one again.
  EXPECT_EQ(QxPickState::Get().LastGripCode(), -1);
  EXPECT_EQ(GetQxMc()->GetCurrentMousePoint().x, 0.0);
}

TEST_F(StepRunnerTest, MenuActionRequestingRecalculationIsFollowedByOnePass) {
  ASSERT_EQ(Run(WithSteps(R"({"menu": {"object": "p", "id": 100000}})")), "");
  EXPECT_EQ(Object("g")->RunCounterGetCount(), 1);
  EXPECT_EQ(Object("h")->RunCounterGetCount(), 1);
  // The context menu is built first, then the chosen entry handled.
  EXPECT_EQ(g_seen.menuCalls, (std::vector<std::string>{"append", "id"}));
  ASSERT_EQ(Object("p")->ContextMenu().size(), 1u);
  EXPECT_EQ(scene_.recorder().CallsNamed("CPO_JT::MENU_AppendLocalMenuToMasterMenu").size(), 1u);
  const auto requests = scene_.recorder().CallsNamed("CQxMc::RequestRecalculation");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].args, (std::vector<std::string>{"4"}));
}

TEST_F(StepRunnerTest, PrintRecordsTheDrawingAsAPage) {
  ASSERT_EQ(Run(WithSteps(R"({"print": {"object": "p", "view": 50}}, {"print": {"object": "h", "view": 1}})")), "");
  const auto& pages = runner_->Pages();
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].primitives.size(), 1u);
  EXPECT_EQ(pages[0].primitives[0].text, "probe");
  EXPECT_TRUE(pages[1].primitives.empty());
}

TEST_F(StepRunnerTest, ExceptionsLeavingPluginMethodsAreRecordedAndTheRunGoesOn) {
  g_raises = true;
  ASSERT_EQ(Run(WithSteps(R"({"drop": {"object": "p", "point": [0, 0, 0]}},
                              {"grip": {"object": "p", "code": 3003, "to": [0, 0, 0]}},
                              {"menu": {"object": "p", "id": 1}},
                              {"print": {"object": "p", "view": 50}},
                              {"set": {"object": "p", "long": {"1": 1}}})")),
            "");
  std::vector<std::string> methods;
  for (const QxDiagnostic& d : scene_.recorder().Diagnostics()) methods.push_back(d.method);
  EXPECT_EQ(methods, (std::vector<std::string>{"PROBE::SetAlignByDrop", "PROBE::SetAction",
                                               "PROBE::MENU_AppendMasterContextMenu", "PROBE::OnMenuId",
                                               "PROBE::EvaluateData4Print"}));
  EXPECT_EQ(Object("p")->GetLongLocal(1, 0), 1);
  EXPECT_EQ(runner_->Pages().size(), 1u);
}

TEST_F(StepRunnerTest, StepsNamingWhatDoesNotExistFail) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"set": {"object": "nope"}})", "s.json: steps[0].set.object: unknown object id \"nope\""},
      {R"({"delete": {"object": "scene"}})", "s.json: steps[0].delete.object: unknown object id \"scene\""},
      {R"({"drop": {"object": "p", "hit": "x", "point": [0, 0, 0]}})",
       "s.json: steps[0].drop.hit: unknown object id \"x\""},
      {R"({"delete": {"object": "g"}}, {"menu": {"object": "p", "id": 1}})",
       "s.json: steps[1].menu.object: unknown object id \"p\""},
      {R"({"call": {"function": "nope", "id": 100}})",
       "s.json: steps[0].call.function: no host function \"nope\" is registered"},
  };
  for (const auto& [steps, message] : cases) {
    QxTestScene fresh;
    fresh.mc().RegisterLibrary("kessa", &CreateProbe, &DeleteProbe);
    const Scenario scenario = ScenarioLoader::Parse(WithSteps(steps), "s.json");
    SceneBuilder(scenario, fresh.mc(), "").PlaceObjects();
    StepRunner runner(scenario, fresh.mc());
    std::string error;
    try {
      for (const ScenarioStep& step : scenario.steps) runner.Run(step);
    } catch (const PlanhostError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, message) << steps;
  }
}

TEST_F(StepRunnerTest, GeneratedChildrenAreNamedByParentAndKeys) {
  ASSERT_EQ(Run(WithSteps(R"({"evaluate": {}})")), "");
  CPO_QX* child = scene_.mc().CreateOrGetChildLO(10, 1, Object("h"), 30010, "_global");
  ASSERT_NE(child, nullptr);
  const Scenario scenario =
      ScenarioLoader::Parse(R"({"steps": [{"set": {"object": "h/10.1", "dim": [1, 2, 3]}}]})", "s.json");
  StepRunner(scenario, scene_.mc()).Run(scenario.steps.at(0));
  EXPECT_EQ(child->GetDim(), (QxPoint{1, 2, 3}));
}

}  // namespace

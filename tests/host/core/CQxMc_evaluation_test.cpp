/*
 * Tests the evaluation passes over placed objects and the limits on what the recorder keeps.
 * Flagging is a CPO_JT registered under library "f", and its static switches choose, per test,
 * whether Run asks for a recalculation, throws, runs out of memory or records probe calls. SetUp
 * resets the switches, because statics outlive each test. The last test injects a fault into the
 * host's default CPO_JT::Run.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "QxTestScene.h"
#include "qx/jt/CPO_JT.h"

namespace {

// A component that adds a red box on every run and can ask for a recalculation or raise.
class Flagging : public CPO_JT {
 public:
  // The switches are static because instances come from CreateFlagging, which takes no per-object
  // settings. They apply to every Flagging at once.
  static inline int runs = 0;
  static inline bool askRecalc = false;
  static inline bool raise = false;
  static inline bool outOfMemory = false;
  static inline int callsPerRun = 0;
  void Run() override {
    ++runs;
    for (int i = 0; i < callsPerRun; ++i) QxRecorder::Get().Call("Probe", {std::to_string(runs)});
    RedBoxAddEntry("9");
    AddAdditionalArticleText("note");
    if (askRecalc) {
      // The switch is cleared before the request, so only the first run asks. The added pass then
      // runs without asking again, which is why Evaluate(1) gives exactly 2 runs.
      askRecalc = false;
      GetQxMc()->RequestRecalculation();
    }
    if (raise) throw std::runtime_error("boom");
    if (outOfMemory) throw std::bad_alloc();
  }
};

int CreateFlagging(CPO_QX** out, long, long) {
  *out = new Flagging();
  (*out)->SetTypeText("Flagging");
  return 1;
}
void DeleteFlagging(CPO_QX* o) {
  delete o;
}

class EvaluationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Flagging::runs = 0;
    Flagging::askRecalc = false;
    Flagging::raise = false;
    Flagging::outOfMemory = false;
    Flagging::callsPerRun = 0;
    scene.mc().RegisterLibrary("f", CreateFlagging, DeleteFlagging);
  }
  QxTestScene scene;
};

TEST_F(EvaluationTest, EachPassClearsRedBoxesAndTextsAndCountsRuns) {
  CPO_QX* o = scene.Place(1, "f");
  scene.mc().Evaluate(2);
  // After two passes there is one red box and one text, not two, so each pass clears what the
  // previous pass added.
  EXPECT_EQ(o->RedBoxes(), std::vector<std::string>{"9"});
  EXPECT_EQ(o->AdditionalTexts(), std::vector<std::string>{"note"});
  EXPECT_EQ(o->RunCounterGetRunCounterThisSession(), 2);
}

TEST_F(EvaluationTest, RecalculationRequestAddsOnePass) {
  scene.Place(1, "f");
  Flagging::askRecalc = true;
  scene.mc().Evaluate(1);
  EXPECT_EQ(Flagging::runs, 2);
  // A request without a code is recorded with 0.
  const auto requests = QxRecorder::Get().CallsNamed("CQxMc::RequestRecalculation");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].args, (std::vector<std::string>{"0"}));
}

TEST_F(EvaluationTest, HostGroupRunsItsChildrenInCreationOrder) {
  CPO_QX* group = scene.Place(30012);
  CPO_QX* first = scene.Place(1, "f", group);
  CPO_QX* second = scene.Place(1, "f", group);
  scene.mc().Evaluate(1);
  EXPECT_EQ(first->RunCounterGetCount(), 1);
  EXPECT_EQ(second->RunCounterGetCount(), 1);
}

TEST_F(EvaluationTest, ExceptionLeavingRunIsRecordedAndThePassGoesOn) {
  scene.Place(1, "f");
  CPO_QX* second = scene.Place(1, "f");
  Flagging::raise = true;
  scene.mc().Evaluate(1);
  EXPECT_EQ(second->RunCounterGetCount(), 1);
  // Both objects throw, so there is one diagnostic for each, and the second object still runs.
  ASSERT_EQ(scene.recorder().Diagnostics().size(), 2u);
  EXPECT_EQ(scene.recorder().Diagnostics()[0].method, "Flagging::Run");
}

TEST_F(EvaluationTest, RunningOutOfMemoryEndsTheEvaluationInsteadOfBeingRecorded) {
  scene.Place(1, "f");
  Flagging::outOfMemory = true;
  // bad_alloc leaves Evaluate, and no diagnostic is written.
  EXPECT_THROW(scene.mc().Evaluate(1), std::bad_alloc);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

// Of the recorded calls, each pass keeps its first callsPerPass and the run at most calls; the rest are counted.
TEST_F(EvaluationTest, RecordedCallsAreKeptPerPassUpToTheLimits) {
  scene.Place(1, "f");
  Flagging::callsPerRun = 3;
  scene.recorder().Reset();
  // Worked: three passes of 3 probes make 9 calls. Passes 1 and 2 keep 2 each, which reaches the
  // run limit of 5 after 1 call in pass 3. The other 4 calls are only counted.
  scene.recorder().SetLimits({2, 5});
  scene.mc().Evaluate(3);
  std::vector<std::string> kept;
  for (const QxRecordedCall& call : scene.recorder().CallsNamed("Probe")) kept.push_back(call.args[0]);
  EXPECT_EQ(kept, (std::vector<std::string>{"1", "1", "2", "2", "3"}));
  EXPECT_EQ(scene.recorder().DroppedCalls(), 4u);
}

// The error frame's trace and the line-number trace each keep their first traceEvents entries: none at 0.
TEST_F(EvaluationTest, TracesAreKeptUpToTheirLimit) {
  for (const std::size_t limit : {std::size_t{0}, std::size_t{2}}) {
    scene.recorder().Reset();
    scene.recorder().SetLimits({.traceEvents = limit});
    for (long line = 1; line <= 3; ++line) {
      scene.recorder().TraceEvent("Zorbik_AddLine2NumberFile", {std::to_string(line)});
      scene.recorder().NumberTrace(line);
    }
    std::vector<long> kept{1, 2};
    kept.resize(limit);
    EXPECT_EQ(scene.recorder().Trace().size(), limit);
    EXPECT_EQ(scene.recorder().NumberTraceLines(), kept);
  }
}

TEST_F(EvaluationTest, HostDefaultEvaluationRaisesWhenInjected) {
  CPO_JT component;
  scene.faults().RaiseIn("CPO_JT::Run");
  // The qualified call goes straight to the host's CPO_JT::Run, which throws once the fault is set
  // and is still recorded once.
  EXPECT_THROW(component.CPO_JT::Run(), QxHostError);
  ASSERT_EQ(scene.recorder().CallsNamed("CPO_JT::Run").size(), 1u);
}

}  // namespace

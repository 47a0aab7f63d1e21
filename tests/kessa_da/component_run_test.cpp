// The component base's evaluation: the host's component evaluation inside the error frame (start line 14, handler
// line 16), seen through the diagnostics the host records.
#include <gtest/gtest.h>

#include <memory>

#include "KessaDaLibrary.h"
#include "QxTestScene.h"
#include "frame/bases/C_KESSA_JT.h"
#include "qx/diag/Zorbik.h"

namespace {

class KessaComponentRun : public ::testing::Test {
 protected:
  // Keeps only the event names of the recorder's trace, so a test can check the order of host
  // calls apart from their arguments.
  std::vector<std::string> TraceNames() const {
    std::vector<std::string> names;
    for (const auto& event : QxRecorder::Get().Trace()) names.push_back(event.name);
    return names;
  }

  QxTestScene scene;
  // A component with no evaluation of its own.
  std::unique_ptr<C_KESSA_JT> front = std::make_unique<C_KESSA_JT>();
};

TEST_F(KessaComponentRun, AnErrorOfTheHostEvaluationIsReportedOnceAndRunReturns) {
  ASSERT_NE(front, nullptr);
  // Makes the host's component evaluation fail, so the error frame around it has to catch the
  // fault and let Run return normally.
  scene.faults().RaiseIn("CPO_JT::Run");
  EXPECT_NO_THROW(front->Run());

  const auto& diagnostics = scene.recorder().Diagnostics();
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].line, 14);
  EXPECT_EQ(diagnostics[0].handler, 16);
  EXPECT_EQ(diagnostics[0].method, "C_KESSA_JT::Run");
  EXPECT_EQ(TraceNames(), (std::vector<std::string>{"QXResetThrowStack", "QXTC_Handle"}));
  EXPECT_EQ(scene.recorder().Trace().back().args, (std::vector<std::string>{"14", "16", "C_KESSA_JT::Run", "-1", ""}));
  EXPECT_TRUE(scene.recorder().NumberTraceLines().empty());
}

TEST_F(KessaComponentRun, WithTheLineNumberLogOnTheStartLineIsTracedOnceBeforeTheThrowStackReset) {
  ASSERT_NE(front, nullptr);
  // With the line-number log on, the start line is written once as the negative number -14, ahead
  // of the throw-stack reset.
  GetZorbik()->SetLineNumberLog(true);
  scene.faults().RaiseIn("CPO_JT::Run");
  front->Run();

  EXPECT_EQ(scene.recorder().NumberTraceLines(), std::vector<long>{-14});
  EXPECT_EQ(TraceNames(), (std::vector<std::string>{"Zorbik_AddLine2NumberFile", "QXResetThrowStack", "QXTC_Handle"}));
  EXPECT_EQ(scene.recorder().Trace().front().args, std::vector<std::string>{"-14"});
}

TEST_F(KessaComponentRun, WithoutAnErrorTheHostEvaluationRunsOnceAndNothingIsReported) {
  ASSERT_NE(front, nullptr);
  front->Run();
  EXPECT_EQ(scene.recorder().CallsNamed("CPO_JT::Run").size(), 1u);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
  // Even a run without a fault resets the throw stack once.
  EXPECT_EQ(TraceNames(), std::vector<std::string>{"QXResetThrowStack"});
}

}  // namespace

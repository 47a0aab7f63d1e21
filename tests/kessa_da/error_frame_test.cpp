// The common error frame itself: the marker's line in a report, errors of any kind, and the steps after the
// guarded block.
#include "frame/KessaErrorFrame.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "QxTestScene.h"

namespace {

// These are the three ways the guarded step can end: normally, with a standard exception, or by
// throwing a plain int, which belongs to no exception class.
enum class Raise { kNothing, kStdError, kOtherValue };

void ThrowAs(Raise raise) {
  if (raise == Raise::kStdError) throw std::runtime_error("step failed");
  if (raise == Raise::kOtherValue) throw 42;
}

TEST(KessaErrorFrame, ReportsTheLineReachedAndLetsNoErrorLeaveTheGuardedBlock) {
  // An empty reportedLine means no diagnostic is expected. Otherwise the report must name the last
  // line given to SetLine, or startLine 30 if SetLine was never called.
  const struct {
    const char* name;
    std::optional<long> moveTo;
    Raise raise;
    std::optional<long> reportedLine;
  } cases[] = {
      {"error at the start line", std::nullopt, Raise::kStdError, 30},
      {"marker moved before the error", 52, Raise::kStdError, 52},
      {"a value that is no exception class", 61, Raise::kOtherValue, 61},
      {"no error", 52, Raise::kNothing, std::nullopt},
  };
  for (const auto& c : cases) {
    // A new scene per case keeps the diagnostics of earlier cases out of the count.
    QxTestScene scene;
    bool guardedStepsEnded = false;
    // The values for handlerLine and method must come back unchanged in the diagnostic.
    KessaErrorFrame frame({.startLine = 30, .handlerLine = 337, .method = "C_TEST::Run"});
    EXPECT_NO_THROW(frame.Guard([&] {
      if (c.moveTo) frame.SetLine(*c.moveTo);
      ThrowAs(c.raise);
      // This flag is set only after ThrowAs returns, so it shows that the frame stopped the block
      // at the throw.
      guardedStepsEnded = true;
    })) << c.name;

    EXPECT_EQ(guardedStepsEnded, c.raise == Raise::kNothing) << c.name;
    const auto& diagnostics = scene.recorder().Diagnostics();
    if (!c.reportedLine) {
      EXPECT_TRUE(diagnostics.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(diagnostics.size(), 1u) << c.name;
    EXPECT_EQ(diagnostics[0].line, *c.reportedLine) << c.name;
    EXPECT_EQ(diagnostics[0].handler, 337) << c.name;
    EXPECT_EQ(diagnostics[0].method, "C_TEST::Run") << c.name;
  }
}

}  // namespace

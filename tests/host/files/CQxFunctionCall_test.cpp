// The host-function registry: registration order, repeated registrations, calls and escaping exceptions.

#include "qx/functions/CQxFunctionCall.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "qx/diag/QxRecorder.h"

namespace {

// Counts runs of Unnamed so the tests can tell a handler registered twice from one registered
// once.
long calls = 0;

long Named(long id, CPO_QX*) {
  return id + 1;
}
long Other(long, CPO_QX*) {
  return 42;
}
long Throws(long, CPO_QX*) {
  throw std::runtime_error("file error");
}
long Unnamed(long id, long value) {
  ++calls;
  return id + value;
}
long UnnamedThrows(long, long) {
  throw 7;
}

class CQxFunctionCallTest : public ::testing::Test {
 protected:
  // The registry and the process-wide recorder are cleared on both sides of each test, so counts
  // and diagnostics are only that test's.
  CQxFunctionCallTest() {
    registry.Reset();
    QxRecorder::Get().Reset();
    calls = 0;
  }
  ~CQxFunctionCallTest() override {
    registry.Reset();
    QxRecorder::Get().Reset();
  }
  CQxFunctionCall registry;
};

TEST_F(CQxFunctionCallTest, NamedFunctionsKeepTheirOrderAndAreFoundByManufacturerAndName) {
  registry.AddFunction("kessa", "b", &Named);
  registry.AddFunction("kessa", "a", &Other);
  registry.AddFunction("other", "b", &Other);
  // Registering "kessa"/"b" again keeps the entry's position and count and swaps in Other, which
  // is why the call below yields 42.
  registry.AddFunction("kessa", "b", &Other);  // replaces in place
  ASSERT_EQ(registry.NamedFunctions().size(), 3u);
  EXPECT_EQ(registry.NamedFunctions()[0].name, "b");
  EXPECT_EQ(registry.NamedFunctions()[1].name, "a");
  EXPECT_EQ(registry.CallNamed("kessa", "b", 1, nullptr), 42);
  // An empty manufacturer still finds "a", although "a" is registered only under "kessa".
  EXPECT_EQ(registry.CallNamed("", "a", 1, nullptr), 42);
  EXPECT_EQ(registry.CallNamed("kessa", "missing", 1, nullptr), std::nullopt);
  EXPECT_EQ(registry.CallNamed("nobody", "a", 1, nullptr), std::nullopt);
  // All four registrations are recorded, the replacing one too, but only the two calls that found
  // a handler are recorded as FunctionCall.
  EXPECT_EQ(QxRecorder::Get().CallsNamed("AddFunction").size(), 4u);
  const auto made = QxRecorder::Get().CallsNamed("FunctionCall");
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].args, (std::vector<std::string>{"kessa", "b", "1"}));
}

TEST_F(CQxFunctionCallTest, AnIdenticalUnnamedHandlerRunsOncePerEvent) {
  registry.AddFunction(&Unnamed);
  // The second registration of the same pointer is recorded but not added, so the event runs
  // Unnamed once: 100 + 5.
  registry.AddFunction(&Unnamed);
  EXPECT_EQ(registry.UnnamedCount(), 1u);
  EXPECT_EQ(registry.CallUnnamed(100, 5), 105);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(QxRecorder::Get().CallsNamed("AddFunction").size(), 2u);
}

TEST_F(CQxFunctionCallTest, AnEscapingExceptionBecomesADiagnosticAndTheAnswerZero) {
  registry.AddFunction("kessa", "produktion_function_call_import_prices", &Throws);
  registry.AddFunction(&UnnamedThrows);
  registry.AddFunction(&Unnamed);
  // The runtime_error from Throws is caught, and the call answers 0 with a diagnostic naming the
  // function.
  EXPECT_EQ(registry.CallNamed("kessa", "produktion_function_call_import_prices", 200, nullptr), 0);
  // UnnamedThrows throws an int rather than a std::exception, and that is caught as well; the
  // answer is Unnamed's 100 + 1.
  EXPECT_EQ(registry.CallUnnamed(100, 1), 101);  // the next handler still runs
  const auto& diagnostics = QxRecorder::Get().Diagnostics();
  ASSERT_EQ(diagnostics.size(), 2u);
  EXPECT_EQ(diagnostics[0].method, "produktion_function_call_import_prices");
  EXPECT_EQ(diagnostics[0].line, 0);
  EXPECT_EQ(diagnostics[0].handler, 0);
  EXPECT_EQ(diagnostics[1].method, "unnamed");
}

TEST(CQxFunctionCallController, OneRegistryPerProcess) {
  // Each call returns the same non-null registry.
  EXPECT_NE(CQxFunctionCallController::GetQxFunctionCallPointer(), nullptr);
  EXPECT_EQ(CQxFunctionCallController::GetQxFunctionCallPointer(),
            CQxFunctionCallController::GetQxFunctionCallPointer());
}

}  // namespace

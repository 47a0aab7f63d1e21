// planhost under hostile input: numbers that do not fit, control characters, negative sizes, and the bound on
// recorded calls. Each case is a small scenario with the answer planhost documents for it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlanhostCommand.h"
#include "QxTestScene.h"

namespace {

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// The scenario goes to TempDir plus name, so cases that use the same name overwrite one another.
// hostState stays alive through RunPlanhost.
Outcome Planhost(const std::string& name, const std::string& scenario, bool json) {
  const std::string file = testing::TempDir() + name;
  std::ofstream(file) << scenario;
  QxTestScene hostState;  // fresh recorder and host variables for the run
  std::vector<std::string> args{"run", file, "--plugin-dir", KESSA_BIN_DIR};
  if (json) args.push_back("--json");
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunPlanhost(args, out, err);
  return {code, out.str(), err.str()};
}

// A group holding one marker, so that the summary prints the group's id.
std::string MarkedGroup(const std::string& id, const std::string& values) {
  // The values text is spliced in right after the type, so it must start with a comma. The child
  // marker "47" makes the summary print "<id>: markers 47".
  return R"({"objects": [{"id": ")" + id + R"(", "type": 30012)" + values +
         R"(, "children": [{"id": "m1", "type": 30013, "string": {"4000": "47"}}]}]})";
}

struct HostileCase {
  const char* name;
  std::string scenario;
  int code;
  // A case with code 0 is expected in the summary on stdout with stderr empty; any other code must
  // leave stdout empty and print the text on stderr.
  std::string printed;  // on stderr for a failure, else in the summary
};

TEST(PlanhostHostileInput, EachCaseGetsItsDocumentedAnswer) {
  const HostileCase cases[] = {
      {"whole number too large", MarkedGroup("g1", R"(, "long": {"10504": 1e308})"), 2,
       "objects[0].long.10504: expected a whole number"},
      {"answer too large for a whole number", R"({"settings": {"answers": {"GetMaterialNrFromColour": 1e308}}})", 2,
       "expected a whole number"},
      {"number beyond a double in a size", MarkedGroup("g1", R"(, "dim": [100, 1e400, 100])"), 2,
       "objects[0].dim[1]: number out of range"},
      {"number beyond a double in a step", R"({"steps": [{"evaluate": {"passes": -1e400}}]})", 2,
       "steps[0].evaluate.passes: number out of range"},
      {"negative size", MarkedGroup("g1", R"(, "dim": [100, -1, 100])"), 2,
       "objects[0].dim: a size must not be negative"},
      {"negative size in a set step",
       R"({"objects": [{"id": "g1", "type": 30012}], "steps": [{"set": {"object": "g1", "dim": [-5, 1, 1]}}]})", 2,
       "steps[0].set.dim: a size must not be negative"},
      {"control characters in an id", MarkedGroup(R"(g\u001b[2J\n1)", ""), 0, "  g\\x1b[2J\\n1: markers 47\n"},
      {"control characters in an unknown id", R"({"steps": [{"delete": {"object": "x\u0007\ny"}}]})", 2,
       "unknown object id \"x\\x07\\ny\"\n"},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Planhost("hostile.json", c.scenario, false);
    EXPECT_EQ(run.code, c.code) << run.err;
    if (c.code == 0) {
      EXPECT_NE(run.out.find(c.printed), std::string::npos) << run.out;
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find(c.printed), std::string::npos) << run.err;
      // The first newline must be the last character, so a failure is reported on exactly one
      // line.
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
  }
}

// Many passes keep what the limits allow and count the rest; a limit of 0 keeps no call.
TEST(PlanhostHostileInput, RecordedCallsStayWithinTheScenariosLimits) {
  std::string objects;
  // Ten cabinets of type 4000100 placed 1000 apart along x, with the first having no leading
  // comma.
  for (int i = 0; i < 10; ++i) {
    objects += std::string(i == 0 ? "" : ",") + R"({"id": "c)" + std::to_string(i) +
               R"(", "type": 4000100, "program": "SKR1", "dim": [1000, 600, 2200], "pos": [)" +
               std::to_string(i * 1000) + R"(, 0, 0]})";
  }
  // The recording limits are placed in the scenario's settings; everything else stays the same
  // between the three runs.
  const auto scenario = [&](const std::string& recording) {
    return R"({"settings": {"recording": )" + recording + R"(}, "objects": [)" + objects +
           R"(], "steps": [{"evaluate": {"passes": 30}}]})";
  };
  const Outcome unbounded = Planhost("recording_default.json", scenario("{}"), true);
  ASSERT_EQ(unbounded.code, 0) << unbounded.err;
  const auto all = nlohmann::json::parse(unbounded.out);
  // More than 200 calls guarantees that the bound of 100 used below is actually reached.
  ASSERT_GT(all["calls"].size(), 200u) << "the plan must record enough calls to reach the limits";
  EXPECT_EQ(all["droppedCalls"], 0);

  const Outcome bounded = Planhost("recording_bounded.json", scenario(R"({"callsPerPass": 3, "calls": 100})"), true);
  ASSERT_EQ(bounded.code, 0) << bounded.err;
  const auto kept = nlohmann::json::parse(bounded.out);
  EXPECT_LE(kept["calls"].size(), 100u);
  // The kept calls plus the dropped calls must add up to the unlimited run's total, which relies
  // on both runs making the same calls.
  EXPECT_EQ(kept["calls"].size() + kept["droppedCalls"].get<std::size_t>(), all["calls"].size());

  const Outcome none = Planhost("recording_none.json", scenario(R"({"callsPerPass": 0})"), true);
  ASSERT_EQ(none.code, 0) << none.err;
  const auto dropped = nlohmann::json::parse(none.out);
  // Calls made outside passes may still be kept, so dropped is compared with the total minus what
  // was kept.
  EXPECT_EQ(dropped["droppedCalls"], all["calls"].size() - dropped["calls"].size());
}

}  // namespace

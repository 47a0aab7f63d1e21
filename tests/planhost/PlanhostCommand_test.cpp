// The planhost command with the real plug-ins: the readable summary, the exact shape of the JSON result, plug-in
// objects made and freed through the plug-in, and the command-line and plug-in errors.
#include "PlanhostCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "QxTempFolder.h"
#include "QxTestScene.h"

namespace {

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

std::string WriteScenario(const std::string& name, const std::string& text) {
  const std::string path = testing::TempDir() + name;
  std::ofstream(path) << text;
  return path;
}

// The arguments are taken by value, so callers can pass a braced list or move a vector in.
Outcome Planhost(std::vector<std::string> args) {
  QxTestScene hostState;  // fresh recorder and host variables for the run
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunPlanhost(args, out, err);
  return {code, out.str(), err.str()};
}

// Group g1 holds a position with temp values and a marker; v1 is a plain volume of type 30016.
constexpr char kGroups[] = R"({
  "objects": [
    {"id": "g1", "type": 30012, "children": [
      {"id": "pos1", "type": 30010, "temp": {"string": {"2000": "KVT1.1000"}, "long": {"2010": 1, "2020": 0},
                                              "double": {"2030": 1000, "2040": 600, "2050": 2200}}},
      {"id": "mark1", "type": 30013, "string": {"4000": "47"}}]},
    {"id": "v1", "type": 30016}],
  "steps": [{"evaluate": {}}]
})";

// An evaluated add-on cabinet with a red box, a marker and a nested plug-in object, a cabinet inside a host group,
// and the group's own order position and marker.
constexpr char kSummaryPlan[] = R"({
  "objects": [
    {"id": "h16", "type": 4000115, "program": "31BX", "dim": [800, 500, 100], "double": {"10593": 700},
     "string": {"10501": "S80", "3100511": "weiss", "3100513": "farbglas_blatt", "3100514": "griff_chrom",
                "3100515": "led_1", "3100520": "holz_dekor"},
     "children": [{"id": "mark2", "type": 30013, "string": {"4000": "47"}},
                  {"id": "notch", "type": 4000131, "string": {"10542": "X.N1"}}]},
    {"id": "g1", "type": 30012, "children": [
      {"id": "pos1", "type": 30010, "temp": {"string": {"2000": "KVT1.1000"}, "long": {"2010": 1, "2020": 0},
                                              "double": {"2030": 1000, "2040": 600, "2050": 2200}}},
      {"id": "mark1", "type": 30013, "string": {"4000": "47"}},
      {"id": "w1", "type": 4000141, "dim": [1000, 600, 2200], "pos": [5000, 0, 0]}]},
    {"id": "v1", "type": 30016}],
  "steps": [{"evaluate": {}}]
})";

// The whole summary is compared byte for byte, column padding included, so any change to a width
// or to the order breaks this test.
TEST(PlanhostCommand, SummaryListsPlanningObjectsThenOrderLines) {
  const std::string file = WriteScenario("planhost_summary.json", kSummaryPlan);
  const Outcome run = Planhost({"run", file, "--plugin-dir", KESSA_BIN_DIR});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "Planning objects (3)\n"
            "  object                  class                                       article                 "
            "red boxes and markers\n"
            "  h16                     4000115 C_KESSA_BEIMOEBEL_SCHRANK           KG1.S80G                "
            "red boxes beimoebelKeineBeleuchtung; markers 47\n"
            "    notch                 4000131 C_KESSA_SCH_DF_BG_AUSKLINKUNG       X.N1\n"
            "  w1                      4000141 C_KESSA_DREHER                      .                       markers 9\n"
            "Order list (2 positions)\n"
            "  article                 quantity  kind  size                    owner\n"
            "  KG1.                    1         0     - x - x -               h16\n"
            "  KVT1.1000               1         0     1000 x 600 x 2200       g1\n"
            "Red boxes and markers of other objects\n"
            "  g1: markers 47\n");
  EXPECT_EQ(run.err, "");
}

TEST(PlanhostCommand, SummaryOfAnEmptyPlan) {
  // A plan holding only a type 30016 object lists no planning objects and prints no section for
  // red boxes and markers.
  const std::string file = WriteScenario("planhost_empty.json", R"({"objects": [{"id": "v1", "type": 30016}]})");
  const Outcome run = Planhost({"run", file, "--plugin-dir", KESSA_BIN_DIR});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "Planning objects (0)\nOrder list (0 positions)\n");
}

// ordered_json keeps keys in the order planhost wrote them; plain json would sort them, and the
// key-order checks would then mean nothing.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST(PlanhostCommand, JsonResultHasTheDocumentedShape) {
  const std::string file = WriteScenario("planhost_shape.json", kGroups);
  const Outcome run = Planhost({"run", file, "--json", "--plugin-dir", KESSA_BIN_DIR});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto result = nlohmann::ordered_json::parse(run.out);
  EXPECT_EQ(Keys(result),
            (std::vector<std::string>{"objects", "orderList", "diagnostics", "calls", "droppedCalls", "messages", "log",
                                      "files", "sceneTables", "infoCenterTables", "pages"}));
  const auto& group = result["objects"][0];
  EXPECT_EQ(Keys(group),
            (std::vector<std::string>{"id",          "guid",      "type",     "typeText", "dim",
                                      "pos",         "rot",       "long",     "double",   "string",
                                      "temp",        "features",  "keys",     "redBoxes", "additionalTexts",
                                      "contextMenu", "tables",    "polyline", "graphics", "polygons",
                                      "members",     "animation", "children"}));
  EXPECT_EQ(Keys(group["temp"]), (std::vector<std::string>{"long", "double", "string"}));
  // The children keep the order given in the scenario.
  EXPECT_EQ(group["children"][0]["id"], "pos1");
  EXPECT_EQ(Keys(result["orderList"][0]), (std::vector<std::string>{"owner", "article", "quantity", "kind", "dim"}));
}

// Runs planhost with the working folder set to folder, and checks that it comes back.
Outcome PlanhostIn(const std::filesystem::path& folder, std::vector<std::string> args) {
  // The caller's working folder is restored after the run, whatever planhost did to it.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  Outcome run = Planhost(std::move(args));
  // planhost must come back in the same folder it was started in.
  EXPECT_EQ(std::filesystem::current_path(), folder) << "planhost left the working folder changed";
  std::filesystem::current_path(before);
  return run;
}

// The default example from the source root, from another folder and from its own folder: the bundled data and the
// example's paths do not depend on where planhost is started.
TEST(PlanhostCommand, TheDefaultExampleGivesTheSameResultFromAnyFolder) {
  const std::filesystem::path root = KESSA_SOURCE_DIR;
  const QxTempFolder elsewhere("planhost-elsewhere");
  // An empty format stands for the readable summary, and it is not passed as an argument at all.
  for (const char* format : {"--json", ""}) {
    SCOPED_TRACE(format);
    std::vector<std::string> options = {"--plugin-dir", KESSA_BIN_DIR};
    if (*format != '\0') options.push_back(format);
    const auto run = [&](const std::filesystem::path& folder, const std::string& file) {
      std::vector<std::string> args = {"run", file};
      args.insert(args.end(), options.begin(), options.end());
      return PlanhostIn(folder, args);
    };
    const Outcome fromRoot = run(root, "examples/basic.json");
    ASSERT_EQ(fromRoot.code, 0) << fromRoot.err;
    // This check makes sure the output comparisons below compare real results and not two empty
    // outputs.
    ASSERT_NE(fromRoot.out.find("WK10.S100"), std::string::npos);
    const Outcome fromElsewhere = run(elsewhere.path(), (root / "examples/basic.json").string());
    EXPECT_EQ(fromElsewhere.code, 0) << fromElsewhere.err;
    EXPECT_EQ(fromElsewhere.out, fromRoot.out);
    // The third start uses a path relative to the examples folder itself.
    const Outcome fromExamples = run(root / "examples", "basic.json");
    EXPECT_EQ(fromExamples.code, 0) << fromExamples.err;
    EXPECT_EQ(fromExamples.out, fromRoot.out);
  }
}

// A scenario's relative data folder and export folder are read from its own folder, and the result names the files
// as the scenario named their folder; a relative folder that is not there is named in the error.
TEST(PlanhostCommand, RelativePathsAreReadFromTheScenariosFolder) {
  const QxTempFolder scratch("planhost-relative");
  std::filesystem::create_directories(scratch / "plans/mydata");
  std::filesystem::create_directories(scratch / "started-here");
  const std::string plan = (scratch / "plans/plan.json").string();
  std::ofstream(plan) << R"({
    "data": "mydata",
    "settings": {"app": {"KESSA_SAP_EXPORT_PFAD": "out/sap"}, "vars": {"652179210": "12345"},
                 "now": "2026-12-14T10:00:00"},
    "objects": [{"id": "section1", "type": 30010, "keys": [4002022], "string": {"4001210": "KV10.K1200"},
                 "double": {"4001208": 1200, "4001209": 75}}],
    "steps": [{"call": {"function": "produktion_function_call", "id": 100}}]})";
  const Outcome run =
      PlanhostIn(scratch / "started-here", {"run", "../plans/plan.json", "--json", "--plugin-dir", KESSA_BIN_DIR});
  ASSERT_EQ(run.code, 0) << run.err;
  // The relative export folder out/sap resolves against plans, the scenario's own folder, not
  // against the working folder; the next line checks that nothing appears there.
  EXPECT_TRUE(std::filesystem::exists(scratch / "plans/out/sap/1234520261214100000.pdf"));
  EXPECT_FALSE(std::filesystem::exists(scratch / "started-here/out"));
  const auto result = nlohmann::json::parse(run.out);
  // The result names the file relative to the scenario, just as the scenario named its folder.
  EXPECT_EQ(result["files"][0]["path"], "out/sap/1234520261214100000.pdf");

  // The plan is overwritten (ofstream truncates) with a data folder that does not exist.
  std::ofstream(plan) << R"({"data": "otherdata"})";
  const Outcome missing = PlanhostIn(scratch / "started-here", {"run", plan, "--plugin-dir", KESSA_BIN_DIR});
  EXPECT_EQ(missing.code, 2);
  // The error quotes the plan path exactly as it was given on the command line.
  EXPECT_EQ(missing.err, "planhost: " + plan +
                             ": data: product data folder \"otherdata\" not found (a relative folder is read from the "
                             "scenario file's folder)\n");
}

TEST(PlanhostCommand, PluginObjectsAreMadeThroughThePlugin) {
  const std::string file = WriteScenario("planhost_plugin.json",
                                         R"({"objects": [{"id": "w1", "type": 4000141, "dim": [1000, 600, 2200]}]})");
  const Outcome run = Planhost({"run", file, "--json", "--plugin-dir", KESSA_BIN_DIR});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto result = nlohmann::json::parse(run.out);
  EXPECT_EQ(result["objects"][0]["type"], 4000141);
  // Id 10499 is ATTR_MANUFACTURER; the plug-in fills it with "kessa" when it makes the object.
  EXPECT_EQ(result["objects"][0]["string"]["10499"], "kessa");
}

TEST(PlanhostCommand, BadCommandLinesAndMissingPluginsFailWithoutOutput) {
  const std::string file = WriteScenario("planhost_bad.json", kGroups);
  // The folder exists but holds no plug-in, so loading fails.
  const std::string emptyFolder = testing::TempDir() + "planhost_no_plugins";
  std::filesystem::create_directories(emptyFolder);
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "planhost: usage: planhost run FILE [--json] [--plugin-dir DIR]\n"},
      {{"show", file}, "planhost: usage: planhost run FILE [--json] [--plugin-dir DIR]\n"},
      {{"run"}, "planhost: usage: planhost run FILE [--json] [--plugin-dir DIR]\n"},
      {{"run", file, "--plugin-dir"},
       "planhost: --plugin-dir needs a folder; usage: planhost run FILE [--json] [--plugin-dir DIR]\n"},
      {{"run", file, "--xml"},
       "planhost: unexpected argument \"--xml\"; usage: planhost run FILE [--json] [--plugin-dir DIR]\n"},
      {{"run", file, "--plugin-dir", emptyFolder},
       "planhost: cannot load the plug-in " + emptyFolder + "/libkessa_da.so: "},
  };
  for (const auto& [args, message] : cases) {
    const Outcome run = Planhost(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    // rfind(message, 0) == 0 is a starts-with check; the plug-in case ends at the colon because
    // the loader's reason follows it.
    EXPECT_EQ(run.err.rfind(message, 0), 0u) << run.err;
  }
}

}  // namespace

// The scenario loader: what it reads from a scenario file and the one message it gives for each kind of bad input.
#include "ScenarioLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "PlanhostError.h"

namespace {

// Runs only the parser, under the file name "s.json" that every expected message starts with, and
// hands back the PlanhostError text. Exceptions of any other type are not caught, so they fail the
// test. "(no error)" marks a successful parse with a text that no expected message starts with.
std::string ParseError(const std::string& text) {
  try {
    // The Scenario it returns is discarded; only whether and how the parse throws matters here.
    ScenarioLoader::Parse(text, "s.json");
  } catch (const PlanhostError& e) {
    return e.what();
  }
  return "(no error)";
}

// One bad scenario text and the start of the message it must produce.
struct BadInput {
  const char* text;
  const char* message;
};

// Each case breaks one rule, and the message must name the file and the full path of the offending
// field, with array indexes (objects[0].children[0].id) and object keys (long.10504). The cases
// show the type rules: the string "30012" and 30012.5 are refused where a whole number is
// expected, and 18446744073709551615 is read but refused as out of range. null is refused as an
// object's long value, though in a set step it means removal.
TEST(ScenarioLoader, NamesFileAndFieldOfBadInput) {
  // The duplicate-id case reuses the parent's id "a" in its child, so ids must be unique across
  // the whole tree, not only among siblings. The last case shows that malformed JSON is reported
  // with its line and column.
  const BadInput cases[] = {
      {"[]", "s.json: the scenario must be a JSON object"},
      {R"({"objekts": []})", "s.json: objekts: unknown field"},
      {R"({"objects": {}})", "s.json: objects: expected an array"},
      {R"({"objects": [{"type": 30012}]})", "s.json: objects[0].id: missing field"},
      {R"({"objects": [{"id": "", "type": 30012}]})", "s.json: objects[0].id: an id must not be empty"},
      {R"({"objects": [{"id": "a/1", "type": 30012}]})",
       "s.json: objects[0].id: an id must not contain \"/\" (it names generated children)"},
      {R"({"objects": [{"id": "a", "type": 30012, "children": [{"id": "a", "type": 30010}]}]})",
       "s.json: objects[0].children[0].id: the id \"a\" is used twice"},
      {R"({"objects": [{"id": "a", "type": "30012"}]})", "s.json: objects[0].type: expected a whole number"},
      {R"({"objects": [{"id": "a", "type": 30012.5}]})", "s.json: objects[0].type: expected a whole number"},
      {R"({"objects": [{"id": "a", "type": 18446744073709551615}]})", "s.json: objects[0].type: number out of range"},
      {R"({"objects": [{"id": "a", "type": 30012, "pos": [1, 2]}]})",
       "s.json: objects[0].pos: expected an array of 3 numbers"},
      {R"({"objects": [{"id": "a", "type": 30012, "long": {"10504": 1.5}}]})",
       "s.json: objects[0].long.10504: expected a whole number"},
      {R"({"objects": [{"id": "a", "type": 30012, "long": {"10504": null}}]})",
       "s.json: objects[0].long.10504: expected a whole number"},
      {R"({"objects": [{"id": "a", "type": 30012, "double": {"x1": 1}}]})",
       "s.json: objects[0].double.x1: the key must be a whole number"},
      {R"({"objects": [{"id": "a", "type": 30012, "string": {"10542": 7}}]})",
       "s.json: objects[0].string.10542: expected a text"},
      {R"({"objects": [{"id": "a", "type": 30012, "string": {"10542": {"text": "A1"}}}]})",
       "s.json: objects[0].string.10542: expected a text"},
      {R"({"objects": [{"id": "a", "type": 30012, "features": {"F": true}}]})",
       "s.json: objects[0].features.F: expected a number or a text"},
      {R"({"objects": [{"id": "a", "type": 30012, "keys": {"1": true}}]})",
       "s.json: objects[0].keys: expected an array"},
      {R"({"objects": [{"id": "a", "type": 30012, "temp": {"text": {}}}]})",
       "s.json: objects[0].temp.text: unknown field"},
      {R"({"objects": [{"id": "a", "type": 30012, "tables": {"T": [["x", false]]}}]})",
       "s.json: objects[0].tables.T[0][1]: expected a text or a number"},
      {R"({"settings": {"vars": {"fifty": 4}}})", "s.json: settings.vars.fifty: the key must be a whole number"},
      {R"({"settings": {"now": 20261214}})", "s.json: settings.now: expected a text"},
      {R"({"settings": {"cloudId": 12}})", "s.json: settings.cloudId: expected a text"},
      {R"({"settings": {"startPrograms": "yes"}})", "s.json: settings.startPrograms: expected true or false"},
      {R"({"settings": {"app": {"KESSA_SAP_EXPORT_PFAD": 1}}})",
       "s.json: settings.app.KESSA_SAP_EXPORT_PFAD: expected a text"},
      {R"({"room": {"height": "2600"}})", "s.json: room.height: expected a number"},
      {R"({"room": {"roof": {"slope": 30}}})", "s.json: room.roof.slope: unknown field"},
      {R"({"room": {"walls": [{"pos": [0, 0, 0]}]}})", "s.json: room.walls[0].dim: missing field"},
      {R"({"settings": {"answers": {"GA_SetAlignByDrops": false}}})",
       "s.json: settings.answers.GA_SetAlignByDrops: \"GA_SetAlignByDrops\" is no host procedure that answers"},
      {R"({"settings": {"answers": {"GA_SetAlignByDrop": 0}}})",
       "s.json: settings.answers.GA_SetAlignByDrop: expected true or false"},
      {R"({"settings": {"answers": {"GetSonderanfertigungIstZustand": 8.5}}})",
       "s.json: settings.answers.GetSonderanfertigungIstZustand: expected a whole number"},
      {R"({"settings": {"answers": {"CalcMouseGear": [1, 2, 3]}}})",
       "s.json: settings.answers.CalcMouseGear: expected an array of 2 numbers"},
      {R"({"settings": {"answers": {"GetFittingPointer": "f9"}}, "objects": [{"id": "f1", "type": 30012}]})",
       "s.json: settings.answers.GetFittingPointer: unknown object id \"f9\""},
      {R"({"steps": [{}]})", "s.json: steps[0]: a step is an object with exactly one step kind"},
      {R"({"steps": [{"evaluate": {}, "delete": {"object": "a"}}]})",
       "s.json: steps[0]: a step is an object with exactly one step kind"},
      {R"({"steps": [{"evaluate": {}}, {"jump": {}}]})", "s.json: steps[1]: unknown step kind \"jump\""},
      {R"({"steps": [{"evaluate": {"passes": 0}}]})",
       "s.json: steps[0].evaluate.passes: expected a whole number from 1 to 1000"},
      {R"({"steps": [{"evaluate": 2}]})", "s.json: steps[0].evaluate: expected an object"},
      {R"({"steps": [{"set": {"object": "a", "keys": {"5": false}}}]})",
       "s.json: steps[0].set.keys.5: expected true (add the key) or null (remove it)"},
      {R"({"steps": [{"set": {"object": "a", "tables": {}}}]})", "s.json: steps[0].set.tables: unknown field"},
      {R"({"steps": [{"drop": {"object": "a", "hit": "b"}}]})", "s.json: steps[0].drop.point: missing field"},
      {R"({"steps": [{"grip": {"object": "a", "code": "3004", "to": [0, 0, 0]}}]})",
       "s.json: steps[0].grip.code: expected a whole number"},
      {R"({"steps": [{"menu": {"object": 5, "id": 1}}]})", "s.json: steps[0].menu.object: expected a text"},
      {R"({"steps": [{"call": {"function": "f"}}]})", "s.json: steps[0].call.id: missing field"},
      {R"({"objects": [)", "s.json: malformed JSON: parse error at line 1, column 14: syntax error"},
  };
  // Failure output shows both the input and the full message, since only a prefix is compared.
  for (const BadInput& c : cases) {
    const std::string message = ParseError(c.text);
    // rfind at position 0 can only match at the very start, so this checks that the message begins
    // with the expected text and lets the loader add more after it.
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << "input: " << c.text << "\nmessage: " << message;
  }
}

// Sizes and positions beyond a plausible room (1,000 m from the origin on any axis) are refused with their field.
TEST(ScenarioLoader, RefusesSizesAndPositionsBeyondAPlausibleRoom) {
  // The limit is inclusive: the first case puts coordinates exactly on 1000000, -1000000 and 1e6
  // and must parse, while 1000000.5 and -1000001 are refused. Every sized or positioned field is
  // covered: nested children, roof values, walls, step arguments, and the GetAlignPoint answer,
  // whose message names the element [2].
  const std::string beyond = ": every number must lie between -1000000 and 1000000 mm, within a plausible room";
  const struct {
    const char* text;
    const char* field;  // "" when the scenario is read
  } cases[] = {
      {R"({"objects": [{"id": "a", "type": 30012, "dim": [1000000, 1000000, 1000000], "pos": [-1000000, 0, 1e6]}]})",
       ""},
      {R"({"objects": [{"id": "a", "type": 4000132, "dim": [1e20, 600, 2000]}]})", "objects[0].dim"},
      {R"({"objects": [{"id": "a", "type": 30012, "dim": [1000000.5, 600, 2000]}]})", "objects[0].dim"},
      {R"({"objects": [{"id": "a", "type": 30012, "pos": [0, -1000001, 0]}]})", "objects[0].pos"},
      {R"({"objects": [{"id": "a", "type": 30012, "children": [{"id": "b", "type": 30010, "pos": [0, 0, 1e7]}]}]})",
       "objects[0].children[0].pos"},
      {R"({"room": {"height": 1e20}})", "room.height"},
      {R"({"room": {"roof": {"kneeHeight": -2e6}}})", "room.roof.kneeHeight"},
      {R"({"room": {"roof": {"ridgeHeight": 2e6}}})", "room.roof.ridgeHeight"},
      {R"({"room": {"roof": {"depth": 2e6}}})", "room.roof.depth"},
      {R"({"room": {"roof": {"wall": -2e6}}})", "room.roof.wall"},
      {R"({"room": {"walls": [{"dim": [100, 4e6, 2600]}]}})", "room.walls[0].dim"},
      {R"({"room": {"walls": [{"dim": [100, 4000, 2600], "pos": [3e6, 0, 0]}]}})", "room.walls[0].pos"},
      {R"({"steps": [{"set": {"object": "a", "dim": [1e20, 600, 2000]}}]})", "steps[0].set.dim"},
      {R"({"steps": [{"set": {"object": "a", "pos": [0, 0, -1e20]}}]})", "steps[0].set.pos"},
      {R"({"steps": [{"grip": {"object": "a", "code": 3004, "to": [1e20, 0, 0]}}]})", "steps[0].grip.to"},
      {R"({"steps": [{"drop": {"object": "a", "point": [0, 1e20, 0]}}]})", "steps[0].drop.point"},
      {R"({"settings": {"answers": {"GetAlignPoint": [0, 0, -1e20]}}})", "settings.answers.GetAlignPoint[2]"},
      {R"({"settings": {"answers": {"GetRoofValuesBasedOnRoofType": [1200, 2600, 1500, 45]}}})", ""},
  };
  for (const auto& c : cases) {
    // An empty field means the scenario must parse, so ParseError's "(no error)" is expected.
    // Otherwise the whole message must match exactly, unlike the prefix check in the test above.
    const std::string expected = *c.field == '\0' ? "(no error)" : "s.json: " + std::string(c.field) + beyond;
    EXPECT_EQ(ParseError(c.text), expected) << c.text;
  }
}

// One scenario that uses every section, checked for how values are converted, ordered and given
// defaults.
TEST(ScenarioLoader, ReadsEveryPartOfAScenario) {
  const Scenario s = ScenarioLoader::Parse(R"({
    "data": "data/kessa",
    "settings": {"app": {"KEY": "v"}, "vars": {"50": 4, "51": 2.5, "4001001": "import"},
                 "paths": {"debug": "out/debug"}, "now": "2026-12-14T10:00:00",
                 "answers": {"GA_SetAlignByDrop": false, "GetRoofValuesBasedOnRoofType": [1200, 2600, 1500, 45],
                             "GetFittingPointer": "w2"}},
    "room": {"height": 2600, "roof": {"lowPointType": 4, "kneeHeight": 1200, "ridgeHeight": 2600, "depth": 1500},
             "walls": [{"dim": [100, 4000, 2600], "pos": [3000, 0, 0]}]},
    "objects": [{"id": "w1", "type": 30012, "program": "KVT1", "dim": [1000, 600, 2200],
                 "long": {"-10020": 3}, "features": {"A": 1, "B": 1.5, "C": "x"}, "keys": [7, 8],
                 "tables": {"T": [["w2", 3]]}, "children": [{"id": "w2", "type": 30010}]}],
    "steps": [{"evaluate": {"passes": 3}},
              {"set": {"object": "w1", "long": {"1": null}, "features": {"A": null}, "keys": {"7": null, "9": true}}},
              {"call": {"id": 100, "value": 510}}]
  })",
                                           "s.json");
  // The data folder is kept as written; it stays relative.
  EXPECT_EQ(s.data, "data/kessa");
  // Entries come out in the string order of their keys, not as written nor by number: "4001001"
  // sorts before "50" and "51". Whole numbers become long (4L), fractions become double and texts
  // become std::string.
  const std::vector<std::pair<long, QxValue>> vars = {{4001001, "import"}, {50, 4L}, {51, 2.5}};
  EXPECT_EQ(s.settings.vars, vars);
  ASSERT_TRUE(s.room.roof.has_value());
  // A roof given without a type gets 2.
  EXPECT_EQ(s.room.roof->type, 2);  // the roof model's default
  EXPECT_EQ(s.room.roof->lowPointType, 4);
  ASSERT_EQ(s.room.walls.size(), 1u);
  EXPECT_EQ(s.room.walls[0].pos, (QxPoint{3000, 0, 0}));
  // A wall without rot gets zero rotation.
  EXPECT_EQ(s.room.walls[0].rot, (QxPoint{0, 0, 0}));
  // Answers are ordered by name in the same way: GA_SetAlignByDrop, GetFittingPointer,
  // GetRoofValuesBasedOnRoofType. So [1] is the fitting pointer and [2] the roof values.
  ASSERT_EQ(s.settings.answers.size(), 3u);
  EXPECT_EQ(s.settings.answers[0].call, "GA_SetAlignByDrop");
  // false is held as the whole number 0.
  EXPECT_EQ(s.settings.answers[0].values, std::vector<QxValue>{0L});
  // The object-id answer keeps its text "w2". w2 is a child of w1, so the unknown-id check also
  // accepts ids of nested objects.
  EXPECT_EQ(s.settings.answers[1].values, std::vector<QxValue>{std::string("w2")});
  // Whole numbers in this array become doubles: 1200 is read as 1200.0.
  EXPECT_EQ(s.settings.answers[2].values, (std::vector<QxValue>{1200.0, 2600.0, 1500.0, 45.0}));

  ASSERT_EQ(s.objects.size(), 1u);
  const ScenarioObject& w1 = s.objects[0];
  // Each object keeps its place in the file in the same form as the field paths in error messages,
  // with children extending their parent's path.
  EXPECT_EQ(w1.path, "objects[0]");
  EXPECT_EQ(w1.children.at(0).path, "objects[0].children[0]");
  // Negative keys are accepted.
  EXPECT_EQ(w1.values.longs.at(0).first, -10020);
  ASSERT_EQ(w1.values.features.size(), 3u);
  // Feature values are optional and hold the JSON type: 1 is long, 1.5 is double and "x" is a
  // string.
  EXPECT_TRUE(std::holds_alternative<long>(*w1.values.features[0].second));
  EXPECT_TRUE(std::holds_alternative<double>(*w1.values.features[1].second));
  EXPECT_TRUE(std::holds_alternative<std::string>(*w1.values.features[2].second));
  // Table cells are read as texts, so the number 3 becomes "3".
  EXPECT_EQ(w1.tables.at(0).rows.at(0), (std::vector<std::string>{"w2", "3"}));

  ASSERT_EQ(s.steps.size(), 3u);
  EXPECT_EQ(std::get<EvaluateStep>(s.steps[0].action).passes, 3);
  const auto& set = std::get<SetStep>(s.steps[1].action);
  // A step's path ends with its step kind.
  EXPECT_EQ(s.steps[1].path, "steps[1].set");
  // null in a set step leaves the entry without a value, which means remove it.
  EXPECT_FALSE(set.values.longs.at(0).second.has_value());
  EXPECT_FALSE(set.values.features.at(0).second.has_value());
  // In a set step, keys null becomes false (remove) and true stays true, ordered by key.
  EXPECT_EQ(set.values.keys, (std::vector<std::pair<long, bool>>{{7, false}, {9, true}}));
  const auto& call = std::get<CallStep>(s.steps[2].action);
  // A call without "function" has no function; the id and value given are kept.
  EXPECT_FALSE(call.function.has_value());
  EXPECT_EQ(call.value, 510);
}

// Object trees deeper than 100 levels are refused before anything walks them.
TEST(ScenarioLoader, RefusesObjectTreesDeeperThanAHundredLevels) {
  // Builds `levels` objects, each the only child of the one before, with unique ids o0, o1 and so
  // on. For example, nested(2) is {"objects": [{"id": "o0", …, "children": [{"id": "o1", …,
  // "children": []}]}]}.
  const auto nested = [](int levels) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) text += R"({"id": "o)" + std::to_string(i) + R"(", "type": 30012, "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
  };
  // Exactly 100 levels is still allowed.
  EXPECT_NO_THROW(ScenarioLoader::Parse(nested(100), "s.json"));
  const std::string message = ParseError(nested(101));
  // find rather than a prefix or exact match, because the path before the reported field grows by
  // one ".children[0]" per level.
  EXPECT_NE(message.find(".children[0]: objects nest deeper than 100 levels"), std::string::npos) << message;
}

// LoadFile's errors name the path first, then the cause.
TEST(ScenarioLoader, FileThatCannotBeReadOrIsTooLargeIsNamed) {
  const std::string folder = testing::TempDir();
  const auto message = [](const std::string& file) -> std::string {
    try {
      ScenarioLoader::LoadFile(file);
    } catch (const PlanhostError& e) {
      return e.what();
    }
    return "(no error)";
  };
  EXPECT_EQ(message(folder + "/no_such_scenario.json"),
            folder + "/no_such_scenario.json: cannot read the file: No such file or directory");
  EXPECT_EQ(message(folder), folder + ": cannot read the file: it is a folder");
  // /dev/zero exists but is no regular file, and it is refused by its kind.
  EXPECT_EQ(message("/dev/zero"), "/dev/zero: cannot read the file: it is not a regular file");
  // A file of the limit's size is read; one byte more is refused before it is read (both files are sparse).
  const std::string large = folder + "/large_scenario.json";
  // The temporary stream writes "[" and closes at the end of this statement, so the byte is on
  // disk before the resize. Everything after it becomes zero bytes.
  std::ofstream(large) << "[";
  std::filesystem::resize_file(large, ScenarioLoader::kMaxBytes);
  // A file of exactly kMaxBytes passes the size check and is parsed, failing only as malformed
  // JSON because "[" is followed by zero bytes.
  EXPECT_NE(message(large).find(large + ": malformed JSON"), std::string::npos) << message(large);
  std::filesystem::resize_file(large, ScenarioLoader::kMaxBytes + 1);
  // The message gives the real size and the limit; 67108865 is kMaxBytes + 1.
  EXPECT_EQ(message(large), large + ": the file is too large for a scenario: 67108865 bytes, at most 67108864");
  // Removed so the large file does not stay in the shared temp folder.
  std::filesystem::remove(large);
}

}  // namespace

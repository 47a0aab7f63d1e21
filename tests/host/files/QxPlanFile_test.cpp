// Plan files: what a saved scene holds and loads back as, the files a load refuses without touching the scene,
// the camera text, and the JSON nodes the host parses table cells with.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "QxTempFolder.h"
#include "QxTestScene.h"
#include "qx/files/CQXJsonExporterNode.h"

namespace {

// Load always calls LoadFile with the same fixed arguments. TopLevelIds lists the GUIDs of the
// root's direct children in their order.
class PlanFile : public ::testing::Test {
 protected:
  bool Load(const std::filesystem::path& path) {
    return scene.mc().LoadFile(path.string(), false, 0, true, false, true, CQxVectorString());
  }
  std::vector<std::string> TopLevelIds() {
    std::vector<std::string> ids;
    for (const CPO_QX* object : scene.root()->Children()) ids.push_back(object->GetGUID());
    return ids;
  }

  QxTestScene scene;
  QxTempFolder folder{"plan-file"};
};

TEST_F(PlanFile, ASavedSceneLoadsBackWithItsObjectsRootValuesTablesAndCamera) {
  // The group gets a string value, a key, a named function value and a named table, then a child
  // "part" and a host-made child. The root gets a long value and a numbered table, and the camera
  // is set from text. All of these are saved together.
  CPO_QX* group = scene.PlaceNamed("g", 30012, "_global", nullptr, {800, 400, 900}, {10, 20, 0}, {0, 0, 90});
  group->AddString(10501, "A0022.1234");
  group->AddKey(10004);
  group->F_SL("FN_X_L", 5);
  group->GetTableContainer().GetOrCreateTable("T").AddRow({"a", "b"});
  scene.PlaceNamed("part", 30000, "_global", group, {1, 2, 3});
  scene.mc().CreateOrGetChildLO(7, 8, group, 30010, "_global");  // made by the host: evaluation makes it again
  scene.root()->AddLong(13292, 1);
  scene.root()->GetNumberedTables().GetOrCreateTable(200).AddRow({"1", "x"});
  ASSERT_TRUE(scene.mc().CameraFromString("0~-3000~1500~0~0~1000~45", 0));
  const auto path = folder / "plan.qxp";
  ASSERT_TRUE(scene.mc().SaveFile(path.string(), false, nullptr));

  QxTestScene other;
  // The receiving scene already holds "stale". After the load its root has exactly one child, the
  // group, so the load replaces the scene's objects rather than adding to them.
  other.PlaceNamed("stale", 30016);
  ASSERT_TRUE(other.mc().LoadFile(path.string(), false, 0, true, false, true, CQxVectorString()));
  CPO_QX* loaded = other.mc().SearchLObyGuid("g");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(other.root()->GetChildCount(), 1);
  EXPECT_EQ(loaded->GetDim(), (QxPoint{800, 400, 900}));
  EXPECT_EQ(loaded->GetRotZ(), 90.0);
  EXPECT_EQ(loaded->GetStringLocal(10501, ""), "A0022.1234");
  EXPECT_TRUE(loaded->IfIsKey(10004));
  EXPECT_EQ(loaded->F_GL("FN_X_L"), 5);
  EXPECT_EQ(loaded->GetTableContainer().GetTablePointer("T")->Rows(),
            (std::vector<std::vector<std::string>>{{"a", "b"}}));
  // Two children were placed under the group, but only "part" comes back: the child made through
  // CreateOrGetChildLO is not among the loaded children.
  ASSERT_EQ(loaded->GetChildCount(), 1);
  EXPECT_EQ(loaded->GetChild(0)->GetGUID(), "part");
  EXPECT_EQ(other.root()->GetLongLocal(13292, 0), 1);
  EXPECT_EQ(other.root()->GetNumberedTables().GetTable(200)->GetString(1, 0, ""), "x");
  // The camera text returns exactly as it was set: seven numbers joined by "~".
  EXPECT_EQ(other.mc().CameraToString(), "0~-3000~1500~0~0~1000~45");
}

// A plug-in factory that makes host objects of its type ids, except one it does not know.
constexpr long kTypeTheFactoryRefuses = 4000101;
// For the refused type id it answers 0 and leaves out untouched. For any other id it hands back a
// new object and answers 1, and DeleteMade frees that object.
int MakeExceptOne(CPO_QX** out, long /*unused*/, long typeId) {
  if (typeId == kTypeTheFactoryRefuses) return 0;
  *out = new CPO_QX();
  return 1;
}
void DeleteMade(CPO_QX* object) {
  delete object;
}

// Each file must fail to load with exactly one log line of the form "LoadFile: <path>: <why>". The
// scene must keep its single "user" object and the root's value 6 under key 5.
TEST_F(PlanFile, AFileThatHoldsNoPlanLeavesTheSceneAsItWas) {
  const struct {
    const char* name;
    const char* bytes;
    // The why names the JSON location, such as objects[0].children[0].pos, and the rule broken.
    // For example, 1000000.5 in dim is refused because every coordinate must lie within plus or
    // minus 1000000 mm.
    const char* why;  // the log line's end
  } cases[] = {
      {"malformed", R"({"objects": [)", "malformed JSON"},
      {"not an object", R"([1, 2])", "the file must hold a JSON object"},
      {"unknown field", R"({"objekte": []})", "objekte: unknown field"},
      {"unknown type", R"({"objects": [{"id": "a", "type": 12345}]})", "objects[0].type: unknown type id 12345"},
      {"plug-in type without its factory", R"({"objects": [{"id": "a", "type": 4000205}]})",
       "objects[0].type: unknown type id 4000205"},
      {"the root's id", R"({"objects": [{"id": "scene", "type": 30012}]})",
       "objects: the id \"scene\" is the scene root's"},
      {"id twice", R"({"objects": [{"id": "a", "type": 30012}, {"id": "a", "type": 30012}]})",
       "objects[1].id: the id \"a\" is used twice"},
      {"bad camera", R"({"camera": "1~2~3", "objects": []})", "camera: not a camera"},
      {"bad scene value", R"({"scene": {"long": {"x": 1}}})", "scene.long.x: the key must be a whole number"},
      {"fitting naming no object", R"({"objects": [{"id": "a", "type": 30012, "fitting": "gone"}]})",
       "objects[0].fitting: unknown object id \"gone\""},
      {"a child's master insert naming the root",
       R"({"objects": [{"id": "a", "type": 30012, "children": [
           {"id": "b", "type": 30013, "fittingMasterInsert": "scene"}]}]})",
       "objects[0].children[0].fittingMasterInsert: unknown object id \"scene\""},
      {"bytes of a text not in pairs", R"({"scene": {"string": {"1": {"bytes": "41f"}}}})",
       "scene.string.1.bytes: expected two hexadecimal digits for each byte"},
      {"a child beyond the room",
       R"({"objects": [{"id": "a", "type": 30012, "children": [{"id": "b", "type": 30000, "pos": [0, 1e308, 0]}]}]})",
       "objects[0].children[0].pos: every number must lie between -1000000 and 1000000 mm, within a plausible room"},
      {"a size beyond the room", R"({"objects": [{"id": "a", "type": 30012, "dim": [1000000.5, 1, 1]}]})",
       "objects[0].dim: every number must lie between -1000000 and 1000000 mm, within a plausible room"},
      {"a type the plug-in's factory does not make",
       R"({"objects": [{"id": "a", "type": 4000102}, {"id": "b", "type": 4000101}]})",
       "objects[1].type: unknown type id 4000101"},
  };
  scene.PlaceNamed("user", 30016);
  scene.root()->AddLong(5, 6);
  for (const auto& c : cases) {
    // The plug-in's factory is registered for the last case only.
    if (c.name == std::string("a type the plug-in's factory does not make")) {
      // Registering the "kessa" library makes 4000102 a known type, so the file gets past the
      // first object. It fails only at 4000101, which MakeExceptOne refuses. Before this, 4000205
      // fails as an unknown type.
      scene.mc().RegisterLibrary("kessa", MakeExceptOne, DeleteMade);
    }
    const auto path = folder / (std::string(c.name) + ".qxp");
    WriteBytes(path, c.bytes);
    // The recorder is cleared before each load, so the comparison below sees only that load's
    // line.
    scene.recorder().Reset();
    EXPECT_FALSE(Load(path)) << c.name;
    EXPECT_EQ(TopLevelIds(), std::vector<std::string>{"user"}) << c.name;
    EXPECT_EQ(scene.root()->GetLongLocal(5, 0), 6) << c.name;
    EXPECT_EQ(scene.recorder().LogLines(), std::vector<std::string>{"LoadFile: " + path.string() + ": " + c.why})
        << c.name;
  }
  // A file that does not exist also fails and leaves the scene as it was.
  EXPECT_FALSE(Load(folder / "missing.qxp"));
  EXPECT_EQ(TopLevelIds(), std::vector<std::string>{"user"});
}

TEST_F(PlanFile, FittingLinksMayNameLaterObjectsAndIdsOfTheHostsFormKeepTheirObjects) {
  // The host names objects it makes "{QX-n}", counting on: the next two names it would give stand in the plan.
  const std::string made = scene.Place(30016)->GetGUID();
  // stol stops at the closing brace. If Place gave "{QX-41}", next is 42 and later is "{QX-43}".
  // The load must keep that id on its own object, even though the host would give the same form of
  // name to objects it makes.
  const long next = std::stol(made.substr(4)) + 1;
  const std::string later = "{QX-" + std::to_string(next + 1) + "}";
  const auto path = folder / "plan.qxp";
  // The first object's fitting names "f", an object that comes later in the list, and the load
  // still succeeds.
  WriteBytes(path, R"({"objects": [{"id": ")" + later + R"(", "type": 30012, "fitting": "f"},
                                   {"id": "f", "type": 30013, "children": [{"id": "c", "type": 30000}]}]})");
  ASSERT_TRUE(Load(path));
  EXPECT_EQ(TopLevelIds(), (std::vector<std::string>{later, "f"}));
  const CPO_QX* first = scene.mc().SearchLObyGuid(later);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTypeId(), 30012);
  // The nested "c" is loaded with "f" as its parent, so children arrays set the parent link.
  EXPECT_EQ(scene.mc().SearchLObyGuid("c")->GetParentLO()->GetGUID(), "f");
}

TEST_F(PlanFile, TextsThatAreNotUtf8KeepTheirBytes) {
  const std::string article =
      "A\xFC"
      "1";  // a Latin-1 byte from product data
  CPO_QX* object = scene.PlaceNamed("a", 30012);
  // Text that is not valid UTF-8 is placed in a string value, a named function value, a temp
  // string and a table cell, on both an object and the root.
  object->AddString(10501, article);
  object->F_SS("FN_T_S", "\xFF");
  object->AddStringTemp(7, "\xC3");
  object->GetTableContainer().GetOrCreateTable("T").AddRow({"ok", "\xE2\x82"});
  scene.root()->AddString(10501, article);
  const auto path = folder / "plan.qxp";
  ASSERT_TRUE(scene.mc().SaveFile(path.string(), false, nullptr));
  const std::string saved = ReadBytes(path);
  EXPECT_EQ(saved.find("\xEF\xBF\xBD"), std::string::npos);  // no replacement character
  // Such text is saved as a "bytes" member with two lowercase hex digits per byte, so "A", the
  // byte 0xFC and "1" become "41fc31".
  EXPECT_NE(saved.find(R"("bytes": "41fc31")"), std::string::npos) << saved;

  QxTestScene other;
  ASSERT_TRUE(other.mc().LoadFile(path.string(), false, 0, true, false, true, CQxVectorString()));
  const CPO_QX* loaded = other.mc().SearchLObyGuid("a");
  ASSERT_NE(loaded, nullptr);
  // Every kind of value reads back with the same bytes it was saved with.
  EXPECT_EQ(loaded->GetStringLocal(10501, ""), article);
  EXPECT_EQ(loaded->F_GS("FN_T_S"), "\xFF");
  EXPECT_EQ(loaded->TempStrings().at(7), "\xC3");
  EXPECT_EQ(loaded->GetTableContainer().GetTablePointer("T")->Rows(),
            (std::vector<std::vector<std::string>>{{"ok", "\xE2\x82"}}));
  EXPECT_EQ(other.root()->GetStringLocal(10501, ""), article);
}

// Each case puts a non-finite number in a different place. The save must fail, keep the earlier
// file's bytes, and log one line naming the object, or "scene", and the field.
TEST_F(PlanFile, APlanHoldingANumberThatIsNotFiniteIsNotSavedAndTheEarlierFileStays) {
  const double huge = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    std::function<void(CPO_QX& root, CPO_QX& child)> spoil;
    const char* where;  // the log line names the object and its field
  } cases[] = {
      {"a child's position",
       [&](CPO_QX&, CPO_QX& child) {
         child.SetPos({0, huge, 0});
       },
       "object c: pos[1]"},
      {"an object's value", [&](CPO_QX&, CPO_QX& child) { child.AddDouble(12, -huge); }, "object c: double.12"},
      {"the scene's value", [](CPO_QX& root, CPO_QX&) { root.AddDouble(7, std::nan("")); }, "scene: double.7"},
  };
  for (const auto& c : cases) {
    QxTestScene plan;
    CPO_QX* group = plan.PlaceNamed("g", 30012);
    // The spoiled object "c" sits inside group "g", so the check must reach nested objects and
    // their values.
    c.spoil(*plan.root(), *plan.PlaceNamed("c", 30000, "_global", group));
    const auto path = folder / "plan.qxp";
    // The file is given bytes first, so a failed save can be seen leaving them in place.
    WriteBytes(path, "earlier");
    EXPECT_FALSE(plan.mc().SaveFile(path.string(), false, nullptr)) << c.name;
    EXPECT_EQ(ReadBytes(path), "earlier") << c.name;
    EXPECT_EQ(plan.recorder().LogLines(),
              std::vector<std::string>{"SaveFile: " + path.string() + ": " + c.where + ": a number that is not finite"})
        << c.name;
  }
}

TEST_F(PlanFile, SavingIntoAFolderThatDoesNotExistFailsAndLeavesNoFile) {
  EXPECT_FALSE(scene.mc().SaveFile((folder / "no" / "plan.qxp").string(), false, nullptr));
  // The failed save does not create the missing folder either.
  EXPECT_FALSE(std::filesystem::exists(folder / "no"));
}

// Only seven numbers joined by "~" make a camera. Fewer or more numbers, a word, an empty last
// field or nan are refused, and the camera set first stays as it was.
TEST(Camera, OnlySevenNumbersMakeACamera) {
  QxTestScene scene;
  ASSERT_TRUE(scene.mc().CameraFromString("1~2~3~4~5~6~7", 0));
  for (const char* text : {"", "1~2~3~4~5~6", "1~2~3~4~5~6~7~8", "1~2~3~4~5~6~x", "1~2~3~4~5~6~", "nan~2~3~4~5~6~7"}) {
    EXPECT_FALSE(scene.mc().CameraFromString(text, 0)) << text;
    EXPECT_EQ(scene.mc().CameraToString(), "1~2~3~4~5~6~7") << text;
  }
  // The animation flag reads back as it was set.
  scene.mc().CameraSetAnimation(false);
  EXPECT_FALSE(scene.mc().CameraGetAnimation());
}

// GSR answers the member only when it is a string. GLR answers it only when it is a number with a
// whole value that fits a long, so 2.0 gives 2, while 2.5 and a 20-digit number give 0. A member
// of the wrong type, an array, unclosed JSON or empty text all give the defaults.
TEST(JsonExporterNode, MembersOfAnObjectNodeAndDefaultsForEverythingElse) {
  const struct {
    const char* text;
    const char* name;
    long frontId;
  } cases[] = {
      {R"({"Filename": "P7", "FrontID": 5})", "P7", 5},
      {R"({"Filename": 7, "FrontID": "5"})", "", 0},
      {R"({"FrontID": 2.0})", "", 2},
      {R"({"FrontID": 2.5})", "", 0},
      {R"({"FrontID": 99999999999999999999})", "", 0},
      {R"(["Filename", "P7"])", "", 0},
      {R"({"Filename": "P7")", "", 0},
      {"", "", 0},
  };
  for (const auto& c : cases) {
    // A fresh node for each case, so nothing parsed earlier remains in it.
    CQXJsonExporterNode node(CQXJsonExporterNode::kObject, "");
    node.ParseFromString(c.text);
    EXPECT_EQ(node.GSR("Filename", ""), c.name) << c.text;
    EXPECT_EQ(node.GLR("FrontID", 0), c.frontId) << c.text;
  }
}

}  // namespace

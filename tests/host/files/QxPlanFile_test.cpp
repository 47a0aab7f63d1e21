// Plan files: what a saved scene holds and loads back as, the files a load refuses without touching the scene,
// the camera text, and the JSON nodes the host parses table cells with.

#include <gtest/gtest.h>

#include "QxTempFolder.h"
#include "QxTestScene.h"
#include "qx/files/CQXJsonExporterNode.h"

namespace {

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
  ASSERT_EQ(loaded->GetChildCount(), 1);
  EXPECT_EQ(loaded->GetChild(0)->GetGUID(), "part");
  EXPECT_EQ(other.root()->GetLongLocal(13292, 0), 1);
  EXPECT_EQ(other.root()->GetNumberedTables().GetTable(200)->GetString(1, 0, ""), "x");
  EXPECT_EQ(other.mc().CameraToString(), "0~-3000~1500~0~0~1000~45");
}

TEST_F(PlanFile, AFileThatHoldsNoPlanLeavesTheSceneAsItWas) {
  const struct {
    const char* name;
    const char* bytes;
  } cases[] = {
      {"malformed", R"({"objects": [)"},
      {"not an object", R"([1, 2])"},
      {"unknown field", R"({"objekte": []})"},
      {"unknown type", R"({"objects": [{"id": "a", "type": 12345}]})"},
      {"plug-in type without its factory", R"({"objects": [{"id": "a", "type": 4000205}]})"},
      {"the root's id", R"({"objects": [{"id": "scene", "type": 30012}]})"},
      {"id twice", R"({"objects": [{"id": "a", "type": 30012}, {"id": "a", "type": 30012}]})"},
      {"bad camera", R"({"camera": "1~2~3", "objects": []})"},
      {"bad scene value", R"({"scene": {"long": {"x": 1}}})"},
  };
  scene.PlaceNamed("user", 30016);
  scene.root()->AddLong(5, 6);
  for (const auto& c : cases) {
    const auto path = folder / (std::string(c.name) + ".qxp");
    WriteBytes(path, c.bytes);
    EXPECT_FALSE(Load(path)) << c.name;
    EXPECT_EQ(TopLevelIds(), std::vector<std::string>{"user"}) << c.name;
    EXPECT_EQ(scene.root()->GetLongLocal(5, 0), 6) << c.name;
  }
  EXPECT_FALSE(Load(folder / "missing.qxp"));
  EXPECT_EQ(TopLevelIds(), std::vector<std::string>{"user"});
}

TEST_F(PlanFile, SavingIntoAFolderThatDoesNotExistFailsAndLeavesNoFile) {
  EXPECT_FALSE(scene.mc().SaveFile((folder / "no" / "plan.qxp").string(), false, nullptr));
  EXPECT_FALSE(std::filesystem::exists(folder / "no"));
}

TEST(Camera, OnlySevenNumbersMakeACamera) {
  QxTestScene scene;
  ASSERT_TRUE(scene.mc().CameraFromString("1~2~3~4~5~6~7", 0));
  for (const char* text : {"", "1~2~3~4~5~6", "1~2~3~4~5~6~7~8", "1~2~3~4~5~6~x", "1~2~3~4~5~6~", "nan~2~3~4~5~6~7"}) {
    EXPECT_FALSE(scene.mc().CameraFromString(text, 0)) << text;
    EXPECT_EQ(scene.mc().CameraToString(), "1~2~3~4~5~6~7") << text;
  }
  scene.mc().CameraSetAnimation(false);
  EXPECT_FALSE(scene.mc().CameraGetAnimation());
}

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
    CQXJsonExporterNode node(CQXJsonExporterNode::kObject, "");
    node.ParseFromString(c.text);
    EXPECT_EQ(node.GSR("Filename", ""), c.name) << c.text;
    EXPECT_EQ(node.GLR("FrontID", 0), c.frontId) << c.text;
  }
}

}  // namespace

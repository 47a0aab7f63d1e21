// Building a scene from a scenario: where objects, values, tables, settings and the room go, and the errors that
// need a scene to be found (type ids, ids the host holds, folder names, roof values).
#include "SceneBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "PlanhostError.h"
#include "QxTestScene.h"
#include "ScenarioLoader.h"
#include "qx/core/CVars.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/files/CQxOsUtils.h"
#include "qx/jt/CPO_JT.h"
#include "qx/jt/JtTools.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// A factory that knows one type, a master, as the plug-in's does.
constexpr long kKnownPluginType = 4000141;

// Factory given to RegisterLibrary. It answers 0 for every type but kKnownPluginType, which is why
// 12345 and 4000106 are reported unknown. For that one type it allocates a CPO_MASTERPO, sets its
// type id and answers 1. The object comes from new and is meant for DeleteObject, which is
// registered alongside it.
int CreateKnownType(CPO_QX** out, long /*unused*/, long typeId) {
  if (typeId != kKnownPluginType) return 0;
  *out = new CPO_MASTERPO();
  (*out)->SetTypeId(typeId);
  return 1;
}

// The deleter registered with CreateKnownType; it deletes through the CPO_QX pointer.
void DeleteObject(CPO_QX* object) {
  delete object;
}

// Builds the scenario the way planhost does; answers the error message, or "" when the build succeeds.
std::string Build(QxTestScene& scene, const std::string& text, const std::string& factoryProblem = "") {
  // The stages run in this order, and the first to throw stops the rest. Settings are applied
  // before objects are placed, and the room comes last. Exceptions other than PlanhostError pass
  // through and fail the test.
  try {
    const Scenario scenario = ScenarioLoader::Parse(text, "s.json");
    // An empty factoryProblem means the plug-in factory is available. Any other text is quoted
    // verbatim in the error for a type that needs that factory, as the 4000141 case shows.
    SceneBuilder builder(scenario, scene.mc(), factoryProblem);
    builder.ApplySettings();
    builder.PlaceObjects();
    builder.ApplyRoom();
  } catch (const PlanhostError& e) {
    return e.what();
  }
  return "";
}

// A scenario, the factory problem to pass to the builder, and the exact message expected.
struct SceneError {
  const char* text;
  const char* factoryProblem;
  const char* message;
};

// Messages are compared whole. The cases show that the id "scene" may not be used by a scenario
// object and is also no object a fittingMasterInsert link may name. Roof depth 0 and roof type 4
// are out of range. walls[0], 10 wide, passes while walls[1], 0 wide, fails, so any size above 0
// is accepted.
TEST(SceneBuilder, NamesFieldOfValuesTheHostRejects) {
  const SceneError cases[] = {
      {R"({"objects": [{"id": "a", "type": 12345}]})", "", "s.json: objects[0].type: unknown type id 12345"},
      {R"({"objects": [{"id": "a", "type": 30012, "children": [{"id": "b", "type": 4000106}]}]})", "",
       "s.json: objects[0].children[0].type: unknown type id 4000106"},
      {R"({"objects": [{"id": "a", "type": 4000141}]})", "libkessa_da.so does not export CreateInstanceLO",
       "s.json: objects[0].type: type id 4000141 needs the plug-in factory, but libkessa_da.so does not export "
       "CreateInstanceLO"},
      {R"({"objects": [{"id": "scene", "type": 30012}]})", "",
       "s.json: objects[0].id: the id \"scene\" is taken by the host"},
      {R"({"settings": {"paths": {"desktop": "out"}}})", "",
       "s.json: settings.paths.desktop: unknown folder name (debug, import, temp, companydata, application, manu)"},
      {R"({"room": {"roof": {"kneeHeight": 1200, "ridgeHeight": 2600, "depth": 0}}})", "",
       "s.json: room.roof.depth: value out of range"},
      {R"({"room": {"roof": {"type": 4, "kneeHeight": 1200, "ridgeHeight": 2600, "depth": 1500}}})", "",
       "s.json: room.roof.type: value out of range"},
      {R"({"room": {"walls": [{"dim": [100, 10, 2600]}, {"dim": [100, 0, 2600]}]}})", "",
       "s.json: room.walls[1].dim: every size must be above 0"},
      {R"({"objects": [{"id": "a", "type": 30012, "children": [{"id": "b", "type": 30000, "fitting": "f9"}]}]})", "",
       "s.json: objects[0].children[0].fitting: unknown object id \"f9\""},
      {R"({"objects": [{"id": "a", "type": 30000, "fittingMasterInsert": "scene"}]})", "",
       "s.json: objects[0].fittingMasterInsert: unknown object id \"scene\""},
      {R"({"objects": [{"id": "a", "type": 30000, "fittingMasterInsertMode": 1.5}]})", "",
       "s.json: objects[0].fittingMasterInsertMode: expected a whole number"},
  };
  for (const SceneError& c : cases) {
    // A new scene for each case keeps objects and ids from one case out of the next. The library
    // is registered again because a fresh scene starts without it.
    QxTestScene scene;
    scene.mc().RegisterLibrary("kessa", &CreateKnownType, &DeleteObject);
    EXPECT_EQ(Build(scene, c.text, c.factoryProblem), c.message) << c.text;
  }
}

TEST(SceneBuilder, MissingProductDataFolderIsNamed) {
  QxTestScene scene;
  // Parsing does not look at the folder; the error only comes from LoadProductData.
  const Scenario scenario = ScenarioLoader::Parse(R"({"data": "no/such/folder"})", "s.json");
  SceneBuilder builder(scenario, scene.mc(), "");
  try {
    builder.LoadProductData("unused");
    // Reached only when LoadProductData returned without throwing.
    FAIL() << "no error";
  } catch (const PlanhostError& e) {
    EXPECT_STREQ(e.what(),
                 "s.json: data: product data folder \"no/such/folder\" not found (a relative folder is read from the "
                 "scenario file's folder)");
  }
}

TEST(SceneBuilder, PlacesObjectsWithTheirValuesUnderTheirIds) {
  QxTestScene scene;
  scene.mc().RegisterLibrary("kessa", &CreateKnownType, &DeleteObject);
  ASSERT_EQ(Build(scene, R"({
    "settings": {"vars": {"50": 4, "4001001": "import"}, "now": "2026-12-14T10:00:00",
                 "app": {"KESSA_SAP_EXPORT_PFAD": "out"}, "cloudId": "AB12CD34", "startPrograms": true},
    "room": {"height": 2600},
    "objects": [
      {"id": "w1", "type": 4000141, "program": "KVT1", "dim": [1000, 600, 2200], "pos": [5, 6, 7],
       "features": {"L": 3, "D": 0.5, "S": "x"}, "keys": [4002038],
       "tables": {"Nachbarn_Rechts": [["w2", "w9", 1.5]]}},
      {"id": "g", "type": 30012, "children": [{"id": "w2", "type": 30010, "temp": {"string": {"2000": "A.1"}}}]}
    ]})"),
            "");
  CPO_QX* root = scene.root();
  // The room height lands on the root as the double under key -10020.
  EXPECT_EQ(root->GetDoubleLocal(-10020, 0.0), 2600.0);
  // Scenario vars go to the global temporary variables and keep their types: a long 4 and a text.
  EXPECT_EQ(GetVarGlobalTemp()->GetLong(50, 0), 4);
  EXPECT_EQ(GetVarGlobalTemp()->GetString(4001001, ""), "import");
  EXPECT_EQ(scene.mc().Clock().now, "2026-12-14T10:00:00");
  EXPECT_EQ(scene.mc().Clock().lastCloudId, "AB12CD34");
  EXPECT_TRUE(CQxOsUtils::IsStartAppEnabled());
  EXPECT_EQ(CQxEnviromentInfo::ApplicationBehaviourGetValue("KESSA_SAP_EXPORT_PFAD", ""), "out");
  // The application-behaviour settings are global, so they are reset before later tests can see
  // "out".
  CQxEnviromentInfo::Reset();

  // Top-level objects become the root's children in the order written; w2 goes under g instead.
  ASSERT_EQ(root->GetChildCount(), 2);
  // Scenario ids serve as GUIDs, which is how SearchLObyGuid finds them.
  CPO_QX* w1 = scene.mc().SearchLObyGuid("w1");
  ASSERT_EQ(w1, root->GetChild(0));
  EXPECT_EQ(w1->GetTypeId(), kKnownPluginType);
  EXPECT_EQ(w1->GetStringLocal(10500, ""), "KVT1");
  // The test expects the name the library was registered under, "kessa", as the manufacturer.
  EXPECT_EQ(w1->GetStringLocal(10499, ""), "kessa");
  EXPECT_EQ(w1->GetManufacturerName(), "kessa");
  EXPECT_EQ(w1->GetPos(), (QxPoint{5, 6, 7}));
  EXPECT_EQ(w1->F_GL("L"), 3);
  EXPECT_EQ(w1->F_GD("D"), 0.5);
  EXPECT_EQ(w1->F_GS("S"), "x");
  EXPECT_TRUE(w1->IfIsKey(4002038));
  // A cell naming a scenario object holds its GUID; other cells stay as written.
  const CQxStringTable* table = w1->GetTableContainer().GetTablePointer("Nachbarn_Rechts");
  ASSERT_NE(table, nullptr);
  // w2 is a scenario object, so its cell holds w2's GUID. "w9" names none and stays, and the
  // number 1.5 is written as "1.5".
  EXPECT_EQ(table->Rows().at(0), (std::vector<std::string>{scene.mc().SearchLObyGuid("w2")->GetGUID(), "w9", "1.5"}));

  CPO_QX* w2 = scene.mc().SearchLObyGuid("w2");
  ASSERT_NE(w2, nullptr);
  EXPECT_EQ(w2->GetParentLO()->GetGUID(), "g");
  // The temp section's string goes to the object's temporary store under key 2000.
  EXPECT_EQ(w2->GetStringLocalTemp(2000, ""), "A.1");
}

TEST(SceneBuilder, AnswersWallsAndGivenTablesReachTheHost) {
  QxTestScene scene;
  scene.mc().RegisterLibrary("kessa", &CreateKnownType, &DeleteObject);
  ASSERT_EQ(Build(scene, R"({
    "settings": {"answers": {"GA_SetAlignByDrop": false, "GetSonderanfertigungIstZustand": 8}},
    "room": {"walls": [{"dim": [100, 4000, 2600], "pos": [1010, -1000, 0]}]},
    "objects": [
      {"id": "a", "type": 4000141, "dim": [1000, 600, 2000], "tables": {"Nachbarn_Links": [["given"]]},
       "children": [{"id": "i", "type": 30000, "fitting": "f", "fittingMasterInsert": "m",
                     "fittingMasterInsertMode": 1}]},
      {"id": "b", "type": 4000141, "dim": [1000, 600, 2000], "pos": [-1000, 0, 0]},
      {"id": "f", "type": 30012}, {"id": "m", "type": 30000}
    ]})"),
            "");
  CPO_QX* a = scene.mc().SearchLObyGuid("a");
  // The answer false is recorded as a decline, here asked for object a.
  EXPECT_TRUE(QxHostAnswers::Get().Declined("GA_SetAlignByDrop", a));
  EXPECT_EQ(QxHostAnswers::Get().Long("GetSonderanfertigungIstZustand", a, 0), 8);
  // The fitting links name objects placed after the one holding them; an object without links has none.
  CPO_QX* linked = scene.mc().SearchLObyGuid("i");
  // f is placed after i in the scenario, yet the link resolves.
  EXPECT_EQ(JtTools::GetFittingPointer(linked), scene.mc().SearchLObyGuid("f"));
  EXPECT_EQ(JtTools::GetFittingMasterInsertPointer(linked), scene.mc().SearchLObyGuid("m"));
  // The insert mode is stored as a host answer for the linked object under
  // "GetFittingMasterInsertmode".
  EXPECT_EQ(QxHostAnswers::Get().Long("GetFittingMasterInsertmode", linked, 0), 1);
  EXPECT_EQ(JtTools::GetFittingPointer(a), nullptr);
  EXPECT_EQ(QxHostAnswers::Get().Find("GetFittingMasterInsertmode", a), nullptr);
  double o1 = 0, o2 = 0, o3 = 0, o4 = 0;
  long ol = 0;
  // a is 1000 long from x 0, and the wall starts at x 1010, so the expected nearest distance
  // within the 50 limit is 10.
  EXPECT_NEAR(scene.mc().TouchInfoGetNearestQuadDist(a, a->GetP3(), a->GetP7(), a->GetP2(), 50.0, 3, o1, o2, o3, o4, ol,
                                                     true, nullptr, ""),
              10.0, 1e-9);
  // The host keeps the given table through a pass; its own tables it fills.
  scene.mc().EvaluatePass();
  const CQxStringTable* left = a->GetTableContainer().GetTablePointer("Nachbarn_Links");
  ASSERT_NE(left, nullptr);
  // The table given in the scenario keeps its single row after the pass.
  EXPECT_EQ(left->Rows(), (std::vector<std::vector<std::string>>{{"given"}}));
  const CQxStringTable* right = scene.mc().SearchLObyGuid("b")->GetTableContainer().GetTablePointer("Nachbarn_Rechts");
  ASSERT_NE(right, nullptr);
  // b spans x -1000 to 0 and a starts at 0, so the pass writes a's GUID "a" into b's
  // Nachbarn_Rechts table.
  EXPECT_EQ(right->GetString(0, 0, ""), "a");
}

}  // namespace

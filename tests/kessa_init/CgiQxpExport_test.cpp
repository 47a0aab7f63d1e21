// The planning-part export: which rows become files and under which names, what each file holds when loaded back,
// the hidden-front view, the predefined fronts of sliding-door wardrobes, and the template, table and path checks
// that end the export or leave a row out.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "CgiQxpExport.h"
#include "QxTempFolder.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CVars.h"
#include "qx/files/CQxEnviromentInfo.h"
#include "qx/tables/CQxInfoCenter.h"
#include "qx/tables/CQxProductValues.h"

namespace fs = std::filesystem;

namespace {

constexpr char kTemplate[] = R"({
  "sceneTables": {"200": [["1", "0#-3000#1500#0#0#1000#45"]]},
  "objects": [{"id": "ref", "type": 30012, "dim": [1000, 600, 2000], "pos": [500, 200, 0], "rot": [0, 0, 90],
               "keys": [10004]}]})";

class CgiExport : public ::testing::Test {
 protected:
  // Every test starts from this state: a fixed clock, the manufacturer, and the company and
  // application paths under the test's own folder. The catalogue of program KVT1 lists A1 as type
  // 30012 and A2 as type 30016, so rows naming any other article of KVT1 find no catalogue entry.
  CgiExport() {
    scene.mc().Clock().now = "2026-12-14T10:00:00";
    GetQxInfoCenter()->SetCurrentManufacturer("kessa");
    CQxEnviromentInfo::PathSet("companydata", (folder / "company").string());
    CQxEnviromentInfo::PathSet("application", (folder / "app").string());
    WriteBytes(folder / "data" / "KVT1" / "tables" / "KVT1-katalog.qxt",
               "A1~30012~1000~600~2000\nA2~30016~500~500~500\n");
  }

  // Writes the part table and then reloads the product data from the data folder, so each call
  // replaces the rows the next export reads. Each row holds key, program, article and a JSON
  // object, separated by ~.
  void SetTable(const std::string& rows) {
    WriteBytes(folder / "data" / "_global" / "tables" / "CgiQxpArtikel_Local.qxt", rows);
    QxLoadProductData((folder / "data").string());
  }
  // The template is looked up under the company path for the manufacturer. Removing the company
  // folder therefore leaves the export without a template.
  void SetTemplate(const std::string& bytes) {
    WriteBytes(folder / "company" / "kessa" / "_global" / "tables" / "cgi.qxp", bytes);
  }
  // Every file of one export lands in one folder under the application path: the manufacturer in
  // lower case, then the fixed clock's value written as digits only.
  fs::path ExportFolder() const { return folder / "app" / "export" / "cgiqxp" / "kessa" / "20261214100000"; }
  // Lists every regular file under the whole application folder relative to the export folder,
  // sorted. A file written outside the export folder would show up with a ../ prefix and fail the
  // comparison. The error_code turns a missing folder into an empty list instead of an exception.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "app", ec)) {
      if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), ExportFolder()).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> Messages() { return scene.recorder().Messages(); }

  QxTestScene scene;
  QxTempFolder folder{"cgi-export"};
};

// A planning-part file loaded into a scene of its own. The scene is the host's while it lives and resets the host's
// state when it goes, so a test reads files last.
struct LoadedPart {
  // The load result is kept in loaded so that callers can assert on it before reading the part's
  // root.
  explicit LoadedPart(const fs::path& path) {
    loaded = part.mc().LoadFile(path.string(), false, 0, true, false, true, CQxVectorString());
  }
  QxTestScene part;
  bool loaded = false;
};

// Tracing the table: row 0 is named by its Filename, giving P7.qxp. The Front row and the row with
// an empty program give no file and no message. The two unnamed A2 rows are numbered by the count
// of parts exported so far, so they get 2 and 3 rather than their row numbers 2 and 4. A missing
// JSON column is accepted like {}.
TEST_F(CgiExport, EachPartRowBecomesAFileHoldingThePlacedArticleAlone) {
  SetTemplate(kTemplate);
  SetTable(
      "K~KVT1~A1~{\"Filename\":\"P7\"}\n"
      "K~KVT1~F1~{\"Type\":\"Front\"}\n"
      "~KVT1~A2~{}\n"
      "K2~~A2~{}\n"
      "~KVT1~A2~\n");
  scene.PlaceNamed("user", 30016);
  CgiLoopCreateQxps();

  EXPECT_EQ(Files(), (std::vector<std::string>{"2_KVT1_A2.qxp", "3_KVT1_A2.qxp", "P7.qxp"}));
  EXPECT_TRUE(Messages().empty());
  // One view refresh is made for each file written.
  EXPECT_EQ(scene.recorder().CallsNamed("RefreshView").size(), 3u);
  EXPECT_FALSE(scene.mc().CameraGetAnimation());
  // The scene keeps the last article placed.
  ASSERT_EQ(scene.root()->GetChildCount(), 1);
  EXPECT_EQ(scene.root()->GetChild(0)->GetStringLocal(ATTR_ARTICLE_NO, ""), "A2");
  const struct {
    const char* file;
    const char* article;
    long type;
    QxPoint pos;
  } parts[] = {{"P7.qxp", "A1", 30012, {500, 200, 0}}, {"2_KVT1_A2.qxp", "A2", 30016, {400, 450, 0}}};
  for (const auto& p : parts) {
    LoadedPart file(ExportFolder() / p.file);
    ASSERT_TRUE(file.loaded) << p.file;
    ASSERT_EQ(file.part.root()->GetChildCount(), 1) << p.file;
    const CPO_QX* placed = file.part.root()->GetChild(0);
    EXPECT_EQ(placed->GetTypeId(), p.type) << p.file;
    EXPECT_EQ(placed->GetStringLocal(ATTR_ARTICLE_NO, ""), p.article) << p.file;
    EXPECT_NEAR(placed->GetPosX(), p.pos.x, 1e-9) << p.file;
    EXPECT_NEAR(placed->GetPosY(), p.pos.y, 1e-9) << p.file;
    EXPECT_EQ(placed->GetRotZ(), 90.0) << p.file;
    // The camera comes from the template's scene table 200. Its #-separated row is compared here
    // in the ~-separated form.
    EXPECT_EQ(file.part.mc().CameraToString(), "0~-3000~1500~0~0~1000~45") << p.file;
  }
}

TEST_F(CgiExport, HiddenFrontsAreHiddenInTheirFileAloneAndShownAgainAfterwards) {
  SetTemplate(kTemplate);
  SetTable("~KVT1~A1~{\"Filename\":\"H\",\"Frontstatus\":\"HIDDEN\"}\n~KVT1~A2~{\"Filename\":\"S\"}\n");
  CgiLoopCreateQxps();
  const struct {
    const char* file;
    long hide;
    long show;
  } cases[] = {{"H.qxp", 1, 0}, {"S.qxp", 0, 1}};
  for (const auto& c : cases) {
    LoadedPart file(ExportFolder() / c.file);
    ASSERT_TRUE(file.loaded) << c.file;
    EXPECT_EQ(file.part.root()->GetLongLocal(13292, -1), c.hide) << c.file;
    EXPECT_EQ(file.part.root()->GetLongLocal(13302, -1), c.show) << c.file;
  }
  // After the export, the host's root carries the values of a file without hidden fronts.
  EXPECT_EQ(scene.root()->GetLongLocal(13292, -1), 0);
  EXPECT_EQ(scene.root()->GetLongLocal(13302, -1), 1);
}

// Each rejected row is logged with its offending name, and a tab is shown as ?. A rejected row
// takes no number, so the seventh row becomes 1_KVT1_A2. The closing message counts the 6 skipped
// rows out of 7.
TEST_F(CgiExport, RowsWhoseNamesCannotBePartsOfAPathGetNoFileAndNoNumberButAreCounted) {
  SetTemplate(kTemplate);
  SetTable(
      "~KVT1~A2~{\"Filename\":\"../x\"}\n"
      "~KVT1~A2~{\"Filename\":\"a\\\\b\"}\n"
      "~KVT1~A1/../../y~{}\n"
      "~..~A2~{}\n"
      "~KV\tT1~A2~{}\n"
      "~KVT1~A2~{\"Filename\":\"..\"}\n"
      "~KVT1~A2~{}\n");
  CgiLoopCreateQxps();
  EXPECT_EQ(Files(), std::vector<std::string>{"1_KVT1_A2.qxp"});
  // The ../x name must not reach the manufacturer folder above the export folder.
  EXPECT_FALSE(fs::exists(folder / "app" / "export" / "cgiqxp" / "kessa" / "x.qxp"));
  const std::string why =
      "CgiLoopCreateQxps Der Name kann nicht Teil eines Dateinamens sein, die Zeile wird uebersprungen";
  EXPECT_EQ(scene.recorder().LogLines(),
            (std::vector<std::string>{why + " [../x]", why + " [a\\b]", why + " [A1/../../y]", why + " [..]",
                                      why + " [KV?T1]", why + " [..]"}));
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "1108 CgiLoopCreateQxps: 6 von 7 Planungsteilen wurden nicht exportiert, siehe Protokoll"});
}

TEST_F(CgiExport, APartThatCannotBeSavedIsLoggedCountedAndTheExportGoesOn) {
  const std::string longName(300, 'x');
  // The log names the target with backslashes after the application path, so the expected text is
  // built the same way.
  const std::string exportFolder = (folder / "app").string() + "\\export\\cgiqxp\\kessa\\20261214100000\\";
  const struct {
    const char* name;
    std::string rows;
    const char* blocker;  // a folder made at this name in the export folder first
    std::vector<std::string> files;
    std::string logged;  // what the log line names
    const char* why;
    const char* article;  // the article left in the scene
  } cases[] = {
      {"folder at the target",
       "~KVT1~A1~{\"Filename\":\"P7\"}\n~KVT1~A2~{}\n",
       "P7.qxp",
       {"1_KVT1_A2.qxp"},
       exportFolder + "P7.qxp",
       "Das Planungsteil konnte nicht gespeichert werden",
       "A2"},
      {"name too long",
       "~KVT1~A1~{\"Filename\":\"" + longName + "\"}\n~KVT1~A2~{}\n",
       nullptr,
       {"1_KVT1_A2.qxp"},
       exportFolder + longName + ".qxp",
       "Das Planungsteil konnte nicht gespeichert werden",
       "A2"},
      {"one name twice",
       "~KVT1~A1~{\"Filename\":\"P7\"}\n~KVT1~A2~{\"Filename\":\"p7\"}\n",
       nullptr,
       {"P7.qxp"},
       exportFolder + "p7.qxp",
       "Der Dateiname ist in diesem Export schon vergeben, die Zeile wird uebersprungen",
       "A1"},
      {"a number's name given",
       "~KVT1~A2~{}\n~KVT1~A1~{\"Filename\":\"1_KVT1_A2\"}\n",
       nullptr,
       {"1_KVT1_A2.qxp"},
       exportFolder + "1_KVT1_A2.qxp",
       "Der Dateiname ist in diesem Export schon vergeben, die Zeile wird uebersprungen",
       "A2"},
      {"article not in the catalogue",
       "~KVT1~A9~{\"Filename\":\"P7\"}\n~KVT1~A2~{}\n",
       nullptr,
       {"1_KVT1_A2.qxp"},
       "KVT1 A9",
       "Der Artikel fehlt im Katalog seines Programms, die Zeile wird uebersprungen",
       "A2"},
      {"file name with a line break",
       "~KVT1~A2~{\"Filename\":\"a\\nb\"}\n~KVT1~A2~{}\n",
       nullptr,
       {"1_KVT1_A2.qxp"},
       "a?b",
       "Der Name kann nicht Teil eines Dateinamens sein, die Zeile wird uebersprungen",
       "A2"},
  };
  SetTemplate(kTemplate);
  for (const auto& c : cases) {
    // Each case starts with no application folder, so its export folder holds only what that case
    // writes.
    fs::remove_all(folder / "app");
    if (c.blocker != nullptr) fs::create_directories(ExportFolder() / c.blocker);
    SetTable(c.rows);
    // Resetting the recorder leaves only this case's log line and message for comparison.
    scene.recorder().Reset();
    CgiLoopCreateQxps();
    EXPECT_EQ(Files(), c.files) << c.name;
    EXPECT_EQ(scene.recorder().LogLines(),
              std::vector<std::string>{"CgiLoopCreateQxps " + std::string(c.why) + " [" + c.logged + "]"})
        << c.name;
    ASSERT_EQ(Messages().size(), 1u) << c.name;
    EXPECT_EQ(Messages()[0], "1108 CgiLoopCreateQxps: 1 von 2 Planungsteilen wurden nicht exportiert, siehe Protokoll")
        << c.name;
    // A row skipped before placing leaves the previous article in the scene. In the duplicate-name
    // case A1 stays, because the second row is refused. A failed save still leaves the next row's
    // A2.
    ASSERT_EQ(scene.root()->GetChildCount(), 1) << c.name;
    EXPECT_EQ(scene.root()->GetChild(0)->GetStringLocal(ATTR_ARTICLE_NO, ""), c.article) << c.name;
  }
  // The first file of a name stays as the first row saved it.
  LoadedPart kept(ExportFolder() / "1_KVT1_A2.qxp");
  ASSERT_TRUE(kept.loaded);
  EXPECT_EQ(kept.part.root()->GetChild(0)->GetStringLocal(ATTR_ARTICLE_NO, ""), "A2");
}

// A manufacturer given in the global variable takes precedence over the one chosen in the info
// center. It is lowered before use, so the export folder is the lower-case one.
TEST_F(CgiExport, AManufacturerChosenInCapitalsIsUsedInLowerCase) {
  SetTemplate(kTemplate);
  SetTable("~KVT1~A2~{}\n");
  GetQxInfoCenter()->SetCurrentManufacturer("andere");
  GetVarGlobalTemp()->SetString(GVAR_CGI_MANUFACTURER, "KESSA");
  CgiLoopCreateQxps();
  EXPECT_EQ(Files(), std::vector<std::string>{"1_KVT1_A2.qxp"});
}

// For each case, the message code is checked by prefix only (rfind at position 0). The user's
// object must still exist, and the scene must not be cleared, so these checks run before the
// user's plan is touched.
TEST_F(CgiExport, WithoutAUsableTemplateOrManufacturerTheUsersSceneStaysAsItWas) {
  SetTable("~KVT1~A2~{}\n");
  const struct {
    const char* name;
    const char* templateBytes;
    const char* manufacturer;
    const char* message;
  } cases[] = {
      {"no template", nullptr, "", "966 CgiLoopCreateQxps: Die Vorlage fuer die Planungsteile konnte nicht geladen"},
      {"template no plan", "{\"objects\": [", "", "966 CgiLoopCreateQxps: Die Vorlage"},
      {"reference beyond the room",
       R"({"objects": [{"id": "ref", "type": 30012, "dim": [1000, 600, 2000], "pos": [0, 1e308, 0], "keys": [10004]}]})",
       "", "966 CgiLoopCreateQxps: Die Vorlage"},
      {"unsafe manufacturer", kTemplate, "../m", "960 CgiLoopCreateQxps: Der Hersteller [../m] kann kein Ordnername"},
  };
  for (const auto& c : cases) {
    // Removing the company folder makes the no-template case find nothing; the other cases write
    // their template afresh.
    fs::remove_all(folder / "company");
    if (c.templateBytes != nullptr) SetTemplate(c.templateBytes);
    GetVarGlobalTemp()->SetString(GVAR_CGI_MANUFACTURER, c.manufacturer);
    scene.recorder().Reset();
    scene.PlaceNamed(c.name, 30016);
    CgiLoopCreateQxps();
    ASSERT_EQ(Messages().size(), 1u) << c.name;
    EXPECT_EQ(Messages()[0].rfind(c.message, 0), 0u) << Messages()[0];
    EXPECT_NE(scene.mc().SearchLObyGuid(c.name), nullptr) << c.name;
    EXPECT_TRUE(scene.recorder().CallsNamed("DelAllPo").empty()) << c.name;
  }
  EXPECT_TRUE(Files().empty());
}

// First run: without the part table, the export stops silently and leaves the user's object in
// place. Second run: with the table but no usable reference object, no file and no message result.
TEST_F(CgiExport, WithoutTheTableOrAReferenceObjectNothingIsWrittenAndNothingSaid) {
  SetTemplate(R"({"objects": [{"id": "ref", "type": 30016, "keys": [10004]}]})");  // a plain volume is no master
  QxLoadProductData((folder / "data").string());
  scene.PlaceNamed("user", 30016);
  CgiLoopCreateQxps();
  EXPECT_NE(scene.mc().SearchLObyGuid("user"), nullptr);
  SetTable("~KVT1~A2~{}\n");
  CgiLoopCreateQxps();
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(Messages().empty());
}

// Without table 200 in the template, the file keeps the camera the scene had before the export.
TEST_F(CgiExport, WithoutTheCameraTableOnlyTheCameraIsLeftAsItIs) {
  SetTemplate(R"({"objects": [{"id": "ref", "type": 30012, "keys": [10004]}]})");
  SetTable("~KVT1~A2~{}\n");
  scene.mc().CameraFromString("1~2~3~4~5~6~7", 0);
  CgiLoopCreateQxps();
  LoadedPart file(ExportFolder() / "1_KVT1_A2.qxp");
  ASSERT_TRUE(file.loaded);
  EXPECT_EQ(file.part.mc().CameraToString(), "1~2~3~4~5~6~7");
}

// The part list holds table row numbers, and partIndex picks one of them. Part 0 is row 0 (key K,
// FrontID 5): it gets id 5 and the Front rows of key K, F1 and F2. The other key's F9 and the
// Griff row are left out. Part 2 is row 5: a FrontID of 0 sets no id, but F3 is still listed. Part
// 3 is row 7: its JSON does not parse, so nothing is set. An object of type 30012 gets nothing
// either.
TEST(CgiFrontDefinition, OnlyASlidingDoorWardrobeGetsItsFrontIdAndFrontSequence) {
  QxTestScene scene;
  CQXTable table("CgiQxpArtikel_Local");
  table.AddRow({"K", "P", "A1", R"({"FrontID": 5})"});
  table.AddRow({"K", "P", "F1", R"({"Type": "Front"})"});
  table.AddRow({"L", "P", "F9", R"({"Type": "Front"})"});
  table.AddRow({"K", "P", "G1", R"({"Type": "Griff"})"});
  table.AddRow({"K", "P", "F2", R"({"Type": "Front"})"});
  table.AddRow({"M", "P", "A2", R"({"FrontID": 0})"});
  table.AddRow({"M", "P", "F3", R"({"Type": "Front"})"});
  table.AddRow({"", "P", "A3", R"({"FrontID": "x")"});
  CQxVectorLong parts;
  for (long row : {0L, 2L, 5L, 7L}) parts.Add(row);
  const struct {
    long type;
    long partIndex;
    std::optional<long> frontId;
    std::optional<std::string> sequence;
  } cases[] = {
      {TYPEID_BLONT_SCHWEBER, 0, 5, "F1#F2#"},
      {TYPEID_BLONT_SCHWEBER, 2, std::nullopt, "F3#"},
      {TYPEID_BLONT_SCHWEBER, 3, std::nullopt, std::nullopt},
      {30012, 0, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    CPO_QX* object = scene.Place(c.type);
    ApplyCgiFrontDefinition(object, c.partIndex, parts, &table);
    EXPECT_EQ(object->FeatureExistsFeatureLocal(FN_KESSA_CGI_PREDEF_FRONTID_L), c.frontId.has_value());
    if (c.frontId) {
      EXPECT_EQ(object->F_GL(FN_KESSA_CGI_PREDEF_FRONTID_L), *c.frontId);
    }
    EXPECT_EQ(object->FeatureExistsFeatureLocal(FN_KESSA_CGI_PREDEF_FRONTARTNO_SEQUENCE_S), c.sequence.has_value());
    if (c.sequence) {
      EXPECT_EQ(object->F_GS(FN_KESSA_CGI_PREDEF_FRONTARTNO_SEQUENCE_S), *c.sequence);
    }
  }
  // The test only requires that a null object returns without failing.
  ApplyCgiFrontDefinition(nullptr, 0, parts, &table);
}

}  // namespace

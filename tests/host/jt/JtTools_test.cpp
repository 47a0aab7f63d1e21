/*
 * Checks the object-tree searches, the string helpers and the host procedures of JtTools on a
 * JtTestScene. Host procedures fall back to default results, to the pick state or to loaded
 * product data unless QxHostAnswers holds an answer. An answer set for one object beats one set
 * for every object, and a hook runs inside the call with the object. Every procedure call is
 * recorded with its arguments as text, in call order, whether or not it succeeds.
 */
#include "qx/jt/JtTools.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "JtTestScene.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/QxHostAnswers.h"
#include "qx/tables/CQxProductValues.h"

namespace {

class JtToolsTest : public ::testing::Test {
 protected:
  // A fresh scene for each test, so objects, GUIDs and recordings never carry over between tests.
  JtTestScene scene;
};

// A wardrobe in a host group, with a door, an article position and a second top-level master.
TEST_F(JtToolsTest, SearchHighestPoFindsTheTopmostOwnObjectOrTheTopmostOfAnyClass) {
  CPO_QX* group = scene.PlaceNamed("group", 30012);
  CPO_QX* grouped = scene.Own("grouped", JtTestScene::kMaster, group);
  CPO_QX* door = scene.Own("door", JtTestScene::kComponent, grouped);
  // An article position of host class 30010 made as a child of the door.
  CPO_QX* position = scene.mc().CreateOrGetChildLO(1, 1, door, 30010, "_global");
  CPO_QX* alone = scene.Own("alone", JtTestScene::kMaster);
  CPO_QX* inner = scene.Own("inner", JtTestScene::kComponent, alone);
  CPO_QX* hostBox = scene.PlaceNamed("box", 30016);

  struct Case {
    CPO_QX* object;
    long mode;
    CPO_QX* expected;
  };
  // Mode 1 climbs only through objects placed with Own, so door and position stop at grouped,
  // under the host group. Mode 0 climbs through any class up to the topmost object below the root.
  // Host objects have no answer in mode 1, and the root itself yields nullptr.
  const Case cases[] = {
      {alone, 1, alone},     {inner, 1, alone},     {door, 1, grouped},    {position, 1, grouped},
      {grouped, 1, grouped}, {door, 0, group},      {inner, 0, alone},     {group, 1, nullptr},
      {hostBox, 1, nullptr}, {hostBox, 0, hostBox}, {nullptr, 1, nullptr}, {scene.root(), 0, nullptr},
  };
  for (const Case& c : cases) {
    // The object's GUID, or "null", labels a failing case.
    EXPECT_EQ(JtTools::SearchHighestPo(c.object, c.mode, 0, 0, false), c.expected)
        << (c.object != nullptr ? c.object->GetGUID() : "null") << " mode " << c.mode;
  }
}

TEST_F(JtToolsTest, FirstObjectUpByKeyStartsAboveTheObjectAndHonoursTheLevelLimit) {
  CPO_QX* wardrobe = scene.Own("w", JtTestScene::kMaster);
  CPO_QX* front = scene.Own("f", JtTestScene::kComponent, wardrobe);
  CPO_QX* controller = scene.Own("c", JtTestScene::kComponent, front);
  wardrobe->AddKey(4002037);
  controller->AddKey(4002037);

  // The search starts at the controller's parent, so the controller's own key is skipped. The
  // front is level 1 and the wardrobe level 2; -1 sets no limit.
  EXPECT_EQ(JtTools::GetFirstLoUpByKeyRekursiv(controller, 4002037, -1), wardrobe);
  EXPECT_EQ(JtTools::GetFirstLoUpByKeyRekursiv(controller, 4002037, 2), wardrobe);
  // A limit of 1 reaches only the front, which lacks the key.
  EXPECT_EQ(JtTools::GetFirstLoUpByKeyRekursiv(controller, 4002037, 1), nullptr);
  EXPECT_EQ(JtTools::GetFirstLoUpByKeyRekursiv(controller, 7, -1), nullptr);
  EXPECT_EQ(JtTools::GetFirstLoUpByKeyRekursiv(nullptr, 4002037, -1), nullptr);
}

TEST_F(JtToolsTest, ManufacturerComesFromTheObjectItsAncestorsOrTheAttribute) {
  CPO_QX* wardrobe = scene.Own("w", JtTestScene::kMaster);
  CPO_QX* door = scene.Own("d", JtTestScene::kComponent, wardrobe);
  CPO_QX* loose = scene.Own("l", JtTestScene::kMaster);
  wardrobe->SetManufacturerName("kessa");
  loose->AddString(10499, "other", true);

  // The door has no manufacturer of its own and takes the wardrobe's name.
  EXPECT_EQ(JtTools::GetManufacturerFromLo(door, 0), "kessa");
  // loose has no manufacturer name set, so its string 10499 is used instead.
  EXPECT_EQ(JtTools::GetManufacturerFromLo(loose, 0), "other");
  EXPECT_EQ(JtTools::GetManufacturerFromLo(nullptr, 0), "");
}

TEST_F(JtToolsTest, DoubleFromStringReadsTheLeadingNumberElseTheDefault) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {{"2150", 2150.0}, {" 12.5", 12.5}, {"-3", -3.0},  {"+4", 4.0},
               {"80mm", 80.0},   {"", -1.0},      {"abc", -1.0}, {"-", -1.0}};
  // Leading spaces and a sign are read, and trailing text such as "mm" is ignored. Empty text,
  // letters or a bare sign give the default of -1.
  for (const auto& c : cases) EXPECT_EQ(JtTools::GetDoubleFromString(c.text, -1.0, 0, nullptr), c.expected) << c.text;
}

TEST_F(JtToolsTest, AdditionalArticleTextsGoToTheObjectInOrder) {
  CPO_QX* position = scene.Own("p", JtTestScene::kComponent);
  JtTools::ErpPellikPutAdditonalArticleText(position, "### A ###");
  // Passing nullptr as the third argument acts the same as leaving it out.
  JtTools::ErpPellikPutAdditonalArticleText(position, "B", nullptr);
  // A null object drops the text, so only two texts arrive.
  JtTools::ErpPellikPutAdditonalArticleText(nullptr, "lost");
  EXPECT_EQ(position->AdditionalTexts(), (std::vector<std::string>{"### A ###", "B"}));
}

TEST_F(JtToolsTest, GenlineOwnerSearchListsTheSectionsNamingTheObject) {
  CPO_QX* unit = scene.Own("unit", JtTestScene::kMaster);
  CPO_QX* line = scene.PlaceNamed("line", 30012);
  // The line names unit in -6012; s2 names someone else there, so only s1 and s3 count.
  line->AddString(-6012, "unit", true);
  CPO_QX* first = scene.PlaceNamed("s1", 4000278, "_global", line);
  CPO_QX* foreign = scene.PlaceNamed("s2", 4000278, "_global", line);
  foreign->AddString(-6012, "someone", true);
  // A child of class 4000100 is skipped, because only class 4000278 is searched.
  CPO_QX* other = scene.PlaceNamed("x", 4000100, "_global", line);
  CPO_QX* second = scene.PlaceNamed("s3", 4000278, "_global", line);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(other, nullptr);
  ASSERT_NE(second, nullptr);

  CQxVectorString list;
  list.Add("stale");
  // The list is cleared first, so "stale" is gone, and the return value is the number of GUIDs
  // found.
  EXPECT_EQ(JtTools::SearchIfIsGenlineOwnerQZ(unit, list, 4000278), 2);
  EXPECT_EQ(list.items(), (std::vector<std::string>{"s1", "s3"}));
}

TEST_F(JtToolsTest, RecordedProceduresRecordTheirArgumentsInOrder) {
  CPO_QX* wardrobe = scene.Own("w", JtTestScene::kGaMaster);
  // The lowest double is recorded with 17 significant digits, as -1.7976931348623157e+308.
  const double lowest = std::numeric_limits<double>::lowest();
  JtTools::GA_Artikelfindung(wardrobe, 2, "G", "L", 0, "spiegel", "grp", "", "", "", "", "", lowest, lowest, lowest,
                             -2147483647, -1, false, 1023, -1, -1, -1);
  JtTools::MakeSonderanfertigungAufpreise(wardrobe, "", "S", 0, "C_KESSA_MASTERPO_REGAL::Run", 147, 1000.0, 580.5,
                                          2200.0, 1200.0, 600.0, 2400.0, "", "", nullptr, 1);
  JtTools::PlantypeTableValuesGet("0407", "", wardrobe, "X::Run", 48, -1);

  // Calls() holds every procedure in call order, across all names.
  const auto& calls = scene.recorder().Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].name, "GA_Artikelfindung");
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"w",
                                                     "2",
                                                     "G",
                                                     "L",
                                                     "0",
                                                     "spiegel",
                                                     "grp",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "-1.7976931348623157e+308",
                                                     "-1.7976931348623157e+308",
                                                     "-1.7976931348623157e+308",
                                                     "-2147483647",
                                                     "-1",
                                                     "false",
                                                     "1023",
                                                     "-1",
                                                     "-1",
                                                     "-1"}));
  // Whole-number doubles lose their decimals (1000.0 becomes "1000"), 580.5 keeps them, and a null
  // pointer becomes "null".
  EXPECT_EQ(calls[1].args, (std::vector<std::string>{"w", "", "S", "0", "C_KESSA_MASTERPO_REGAL::Run", "147", "1000",
                                                     "580.5", "2200", "1200", "600", "2400", "", "", "null", "1"}));
  EXPECT_EQ(calls[2].args, (std::vector<std::string>{"0407", "", "w", "X::Run", "48", "-1"}));
}

TEST_F(JtToolsTest, AnswersDefaultPerObjectAndHooksSeeTheObjectDuringTheCall) {
  CPO_QX* a = scene.Own("a", JtTestScene::kMaster);
  CPO_QX* b = scene.Own("b", JtTestScene::kMaster);
  CPO_QX* fitting = scene.Own("fit", JtTestScene::kComponent);

  // With no answers set, the defaults are 0, nullptr and 0.
  EXPECT_EQ(JtTools::GetSonderanfertigungIstZustand(a, 7, 0, 0, 0, 0, 0, 0, 1), 0);
  EXPECT_EQ(JtTools::GetFittingPointer(a), nullptr);
  CQxExportViewData view;
  view.viewType = 50;
  double matrix[4][4] = {};
  EXPECT_EQ(JtTools::EvaluateData4Print_RasterZ(a, &view, matrix), 0);
  double dx = 9.0;
  double dz = 9.0;
  // Without a set answer the steps come from the mouse point: here the host's idle point on the object's corner.
  JtTools::CalcMouseGear(a, dx, dz);
  EXPECT_EQ(dx, 0.0);
  EXPECT_EQ(dz, 0.0);

  QxHostAnswers& answers = QxHostAnswers::Get();
  answers.Set("GetSonderanfertigungIstZustand", 8);
  // The answer for b beats the answer for every object, so a gets 8 and b gets 64.
  answers.SetFor(b, "GetSonderanfertigungIstZustand", 64L);
  answers.SetFor(a, "GetFittingPointer", fitting);
  answers.SetValues("CalcMouseGear", {QxValue(12.5), QxValue(-3.0)});
  EXPECT_EQ(JtTools::GetSonderanfertigungIstZustand(a, 7, 0, 0, 0, 0, 0, 0, 1), 8);
  EXPECT_EQ(JtTools::GetSonderanfertigungIstZustand(b, 7, 0, 0, 0, 0, 0, 0, 1), 64);
  EXPECT_EQ(JtTools::GetFittingPointer(a), fitting);
  // The fitting pointer was set only for a, so b falls back to nullptr.
  EXPECT_EQ(JtTools::GetFittingPointer(b), nullptr);
  answers.SetFor(b, "EvaluateData4Print_RasterZ", 3L);
  EXPECT_EQ(JtTools::EvaluateData4Print_RasterZ(a, &view, matrix), 0);
  EXPECT_EQ(JtTools::EvaluateData4Print_RasterZ(b, &view, matrix), 3);
  const auto raster = scene.recorder().CallsNamed("EvaluateData4Print_RasterZ");
  ASSERT_EQ(raster.size(), 3u);
  EXPECT_EQ(raster[2].args, (std::vector<std::string>{"b", "50"}));
  JtTools::CalcMouseGear(a, dx, dz);
  EXPECT_EQ(dx, 12.5);
  EXPECT_EQ(dz, -3.0);

  // The host's hinge change seen through a hook: the hook runs inside the call, with the object.
  a->AddString(10503, "L", true);
  std::string seen;
  answers.SetHook("FrontAnschlagWechselEinzelFront", [&](CPO_QX* object) {
    seen = object->GetStringLocal(10503, "");
    object->AddString(10503, "R", true);
  });
  // a has no front child, so, as in the "no front" case further down, the call reports no change
  // even though the hook rewrote 10503.
  EXPECT_FALSE(JtTools::FrontAnschlagWechselEinzelFront(a, 10));
  EXPECT_EQ(seen, "L");
  EXPECT_EQ(a->GetStringLocal(10503, ""), "R");
}

TEST_F(JtToolsTest, MouseStepsAreTheMousePointInTheObjectsAxesAgainstItsRightEdgeAndTop) {
  // A piece turned by 90 degrees: its width runs along the room's y, its right edge at room y = 1000.
  CPO_QX* piece = scene.Own("piece", JtTestScene::kMaster, nullptr, {800, 20, 2000}, {100, 200, 50}, {0, 0, 90});
  const struct {
    QxPoint mouse;
    double dx;
    double dz;
  } cases[] = {
      {{100, 1000, 2050}, 0.0, 0.0},        // on the right top corner
      {{100, 1150, 2050}, 150.0, 0.0},      // beyond the right edge along the piece's width
      {{-400, 700, 1550}, -300.0, -500.0},  // depth does not count; inside the box both steps are negative
  };
  for (const auto& c : cases) {
    // Without an answer the steps come from the shared mouse point, so each case sets it first.
    QxPickState::Get().SetMousePoint(c.mouse);
    double dx = 9.0;
    double dz = 9.0;
    JtTools::CalcMouseGear(piece, dx, dz);
    EXPECT_NEAR(dx, c.dx, 1e-9) << c.mouse.y;
    EXPECT_NEAR(dz, c.dz, 1e-9) << c.mouse.z;
  }
  // A set answer still wins over the mouse point.
  QxHostAnswers::Get().SetValuesFor(piece, "CalcMouseGear", {QxValue(12.5), QxValue(-3.0)});
  double dx = 0.0;
  double dz = 0.0;
  JtTools::CalcMouseGear(piece, dx, dz);
  EXPECT_EQ(dx, 12.5);
  EXPECT_EQ(dz, -3.0);
}

TEST_F(JtToolsTest, UprightStopOfTheShelfPlanningIsRecorded) {
  CPO_QX* upright = scene.Own("u", JtTestScene::kMaster);
  JtTools::Regalplanung_SetStollenAnschlag(upright, 1, 1, 1, 2000.0, 14501);
  const auto calls = scene.recorder().CallsNamed("Regalplanung_SetStollenAnschlag");
  ASSERT_EQ(calls.size(), 1u);
  // 2000.0 is recorded as "2000".
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"u", "1", "1", "1", "2000", "14501"}));
}

TEST_F(JtToolsTest, BaseAndAttachmentArticleSearchWritesTheArticleTheProductDataGives) {
  // An empty list means the product data loaded without error messages.
  ASSERT_EQ(QxLoadProductData(std::string(KESSA_SOURCE_DIR) + "/data/kessa"), std::vector<std::string>{});
  CPO_QX* element = scene.Own("e", JtTestScene::kGaMaster, nullptr, {1000, 600, 2000});
  element->SetTypeId(4000100);
  element->AddString(10500, "SKR1", true);
  const double lowest = std::numeric_limits<double>::lowest();
  const auto search = [&](const std::string& role) {
    return JtTools::GA_Artikelfindung(element, 2, role, "L", 0, "dekor", "", "", "", "", "", "", lowest, lowest, lowest,
                                      -2147483647, -1, false, 1023, -1, -1, -1);
  };

  EXPECT_TRUE(search("G"));
  // For program SKR1, class 4000100 and a width of 1000, role G gives G100 and the empty role
  // gives A100.
  EXPECT_EQ(element->GetStringLocal(10501, ""), "G100");
  EXPECT_TRUE(search(""));
  EXPECT_EQ(element->GetStringLocal(10501, ""), "A100");
  // No row for 800 wide: nothing written.
  element->SetDimX(800);
  // The search fails when no row exists, and 10501 keeps its last article.
  EXPECT_FALSE(search("G"));
  EXPECT_EQ(element->GetStringLocal(10501, ""), "A100");
  // Declined: nothing written either.
  element->SetDimX(1000);
  QxHostAnswers::Get().Set("GA_Artikelfindung", false);
  // A declined answer fails the search even though a matching row exists.
  EXPECT_FALSE(search("G"));
  EXPECT_EQ(element->GetStringLocal(10501, ""), "A100");
  // All four searches are recorded, including the failed and the declined one.
  EXPECT_EQ(scene.recorder().CallsNamed("GA_Artikelfindung").size(), 4u);
}

TEST_F(JtToolsTest, HingeChangeHingesTheSingleFrontOnTheOtherSideThanTheUnit) {
  const struct {
    const char* name;
    const char* unitSide;
    int fronts;  // children with a hinge side of their own
    bool changed;
    const char* frontSide;  // of the first front afterwards
  } cases[] = {
      {"left", "L", 1, true, "R"},        {"front right", "FR", 1, true, "FL"}, {"double door", "D", 1, false, "D"},
      {"two fronts", "L", 2, false, "L"}, {"no front", "R", 0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* unit = scene.Own("unit", JtTestScene::kMaster);
    unit->AddString(10503, c.unitSide, true);
    scene.Own("body", JtTestScene::kComponent, unit);
    CPO_QX* first = nullptr;
    for (int i = 0; i < c.fronts; ++i) {
      CPO_QX* front = scene.Place(30016, "_global", unit);
      front->AddString(10503, c.unitSide, true);
      if (first == nullptr) first = front;
    }
    // Asked again on the next pass, the host gives the same front.
    for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(JtTools::FrontAnschlagWechselEinzelFront(unit, 10), c.changed);
    // The unit's own side is never changed, only the front's.
    EXPECT_EQ(unit->GetStringLocal(10503, ""), c.unitSide);
    if (first != nullptr) {
      EXPECT_EQ(first->GetStringLocal(10503, ""), c.frontSide);
    }
    // Deleting the unit frees the GUID "unit" for the next case.
    scene.mc().DeleteObject(unit);
  }

  CPO_QX* unit = scene.Own("unit", JtTestScene::kMaster);
  unit->AddString(10503, "L", true);
  CPO_QX* front = scene.Place(30016, "_global", unit);
  front->AddString(10503, "L", true);
  // A false answer for the unit blocks the change even though the unit has exactly one front.
  QxHostAnswers::Get().SetFor(unit, "FrontAnschlagWechselEinzelFront", false);
  EXPECT_FALSE(JtTools::FrontAnschlagWechselEinzelFront(unit, 10));
  EXPECT_EQ(front->GetStringLocal(10503, ""), "L");
}

TEST_F(JtToolsTest, EveryProcedureThatAnswersHasItsAnswerForm) {
  ASSERT_NE(QxHostAnswers::AnswerFormOf("GA_SetAlignByDrop"), nullptr);
  EXPECT_EQ(QxHostAnswers::AnswerFormOf("GA_SetAlignByDrop")->kind, QxAnswerKind::kFlag);
  EXPECT_EQ(QxHostAnswers::AnswerFormOf("GetSonderanfertigungIstZustand")->kind, QxAnswerKind::kWhole);
  EXPECT_EQ(QxHostAnswers::AnswerFormOf("GetRoofValuesBasedOnRoofType")->count, 4u);
  EXPECT_EQ(QxHostAnswers::AnswerFormOf("GetFittingPointer")->kind, QxAnswerKind::kObject);
  // Procedures that only record have no answer form.
  EXPECT_EQ(QxHostAnswers::AnswerFormOf("SetRedboxIfSonderanfertigung"), nullptr);  // records, answers nothing
  // A near-miss name is unknown and has no form.
  EXPECT_EQ(QxHostAnswers::AnswerFormOf("GA_SetAlignByDrops"), nullptr);
}

}  // namespace

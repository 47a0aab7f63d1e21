// The cabinet's evaluation: finish keys, crown side additions in a row, body, plan markers, order text, model,
// complete and row model numbers, red box "47", and how the run stops when the host refuses a child or fails.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "KessaCabinetScene.h"
#include "objects/cabinet/KessaKranzZugaben.h"
#include "qx/diag/QxFaults.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// Shared 1000 x 600 x 2000 size; the row tests below step 1019 = 1000 + 19 along X.
constexpr QxPoint kCabinet{1000, 600, 2000};

class SchrankRun : public KessaCabinetTest {};

// The default program lets the handle be chosen and WK48 does not: both cabinets get the carcass,
// front and crown keys, but only the first gets the handle and handle type keys. With front
// glas_klar the WK48 cabinet gets WK15.S100, where the default cabinet got WK10.S100, so a rerun
// picks up the new front.
TEST_F(SchrankRun, AddsTheKeysOfItsFinishesAndOfTheHandleWhereTheProgramLetsItBeChosen) {
  CPO_QX* chosen = Place("chosen", kCabinet);
  CPO_QX* fixed = Place("fixed", kCabinet, {3000, 0, 0});
  fixed->AddString(ATTR_PROGRAM_CODE, "WK48", true);
  Run(chosen);
  Run(fixed);
  for (long key : {kCarcassKey, kFrontKey, kCrownKey}) {
    EXPECT_TRUE(chosen->IfIsKey(key)) << key;
    EXPECT_TRUE(fixed->IfIsKey(key)) << key;
  }
  EXPECT_TRUE(chosen->IfIsKey(kHandleKey));
  EXPECT_TRUE(chosen->IfIsKey(kHandleTypeKey));
  EXPECT_FALSE(fixed->IfIsKey(kHandleKey));
  EXPECT_FALSE(fixed->IfIsKey(kHandleTypeKey));
  // Without the handle choice the model number is looked up with the handle "F1".
  EXPECT_EQ(chosen->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "WK10.S100");
  fixed->AddString(kFrontKey, "glas_klar", true);
  Run(fixed);
  EXPECT_EQ(fixed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "WK15.S100");
}

// Calls the crown side setter directly with the row place, a crown value of 19, and the crown
// types of the left neighbour, the right neighbour and the cabinet itself. The results seen are 0,
// 9.5 (half of 19) or 19: a straight middle piece between straight neighbours gets 9.5 on both
// sides, between diagonal ones 19, and a reduced own crown gets 0 on both.
TEST(KessaKranzZugaben, FollowThePlaceInTheRowAndTheSoftCrowns) {
  const struct {
    const char* place;
    KessaRowCrowns crowns;  // left, right, own
    double left;
    double right;
  } cases[] = {
      {"ZE", {"rect", "rect", "rect"}, 9.5, 9.5}, {"ZE", {"diag", "diag", "rect"}, 19, 19},
      {"ZE", {"diag", "redu", "redu"}, 0, 0},     {"ZE", {"", "redu", "rect"}, 9.5, 19},
      {"AE", {"diag", "diag", "diag"}, 19, 19},   {"AE_R", {"redu", "", "rect"}, 19, 19},
      {"AE_R", {"rect", "", "diag"}, 0, 19},      {"AE_L", {"", "diag", "rect"}, 19, 19},
      {"AE_L", {"", "rect", "diag"}, 19, 0},
  };
  // A plain TEST has no fixture, so the scene is made here.
  QxTestScene scene;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " own " + c.crowns.own + " left " + c.crowns.left);
    CPO_QX* cabinet = scene.Place(CLASS_PLAIN_VOLUME);
    SetKessaKranzZugaben(*cabinet, c.place, 19.0, c.crowns);
    EXPECT_DOUBLE_EQ(cabinet->F_GD(FN_KESSA_KRANZ_ADD_DISX_LINKS_D, -1), c.left);
    EXPECT_DOUBLE_EQ(cabinet->F_GD(FN_KESSA_KRANZ_ADD_DISX_RECHTS_D, -1), c.right);
  }
  // Outside a known row place both keep what they had.
  CPO_QX* loose = scene.Place(CLASS_PLAIN_VOLUME);
  loose->F_SD(FN_KESSA_KRANZ_ADD_DISX_LINKS_D, 5.0);
  SetKessaKranzZugaben(*loose, "", 19.0, {"diag", "diag", "rect"});
  EXPECT_DOUBLE_EQ(loose->F_GD(FN_KESSA_KRANZ_ADD_DISX_LINKS_D, -1), 5.0);
  // The right addition was never set, so keeping it means it stays absent rather than being
  // written.
  EXPECT_FALSE(loose->FeatureExistsFeatureLocal(FN_KESSA_KRANZ_ADD_DISX_RECHTS_D));
}

// The rows lie 1019 apart in X and 2000 apart in Y, giving two rows of three. EvaluatePass runs
// the whole scene, so each cabinet's row place and its neighbours' crown types are known when the
// additions are set.
TEST_F(SchrankRun, CrownSideAdditionsComeFromTheCrownTypesOfTheRow) {
  // Two rows, one outer side apart: diagonal, straight, diagonal; diagonal, reduced, diagonal.
  const std::vector<std::vector<std::string>> rows = {{"SD100", "S100", "SD100"}, {"SD100", "SU100", "SD100"}};
  std::vector<std::vector<CPO_QX*>> placed;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    placed.emplace_back();
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      const std::string id = "r" + std::to_string(r) + "c" + std::to_string(i);
      placed[r].push_back(
          Place(id, kCabinet, {1019.0 * static_cast<double>(i), 2000.0 * static_cast<double>(r), 0}, rows[r][i]));
    }
  }
  scene.mc().EvaluatePass();
  const auto additions = [](const CPO_QX* cabinet) {
    return std::vector<double>{cabinet->F_GD(FN_KESSA_KRANZ_ADD_DISX_LINKS_D, -1),
                               cabinet->F_GD(FN_KESSA_KRANZ_ADD_DISX_RECHTS_D, -1)};
  };
  // Middle of the first row: place ZE, a straight crown between diagonals, so 19 on both sides,
  // like the matching direct case above.
  EXPECT_EQ(placed[0][1]->F_GS(FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S), "ZE");
  EXPECT_EQ(additions(placed[0][1]), (std::vector<double>{19, 19}));
  // The reduced middle crown of the second row gets 0 on both sides.
  EXPECT_EQ(additions(placed[1][1]), (std::vector<double>{0, 0}));
  // The right end AE_R gets nothing on its left and 19 on its right; the left end mirrors this
  // with 19 and 0.
  EXPECT_EQ(placed[0][2]->F_GS(FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S), "AE_R");
  EXPECT_EQ(additions(placed[0][2]), (std::vector<double>{0, 19}));
  EXPECT_EQ(additions(placed[0][0]), (std::vector<double>{19, 0}));
}

// Body child 10.0 is named from construction type, code 5 "F", role and code 4: QS_DT with role G
// gives QS_DT_F_G, and code 4 2TU_K is appended after one more underscore. An empty role leaves
// two underscores, as in QS_DT_F__2TO, while HG and 2T add nothing. An empty construction type
// gives no body at all.
TEST_F(SchrankRun, BodyIsNamedByConstructionTypeCodesAndRole) {
  const struct {
    const char* construction;
    const char* code4;
    const char* role;
    const char* body;  // "" for no body
  } cases[] = {
      {"", "", "G", ""},
      {"QS_DT", "HG", "G", "QS_DT_F_G"},
      {"QS_DT", "2TU_K", "G", "QS_DT_F_G_2TU_K"},
      {"QS_DT", "2TO", "", "QS_DT_F__2TO"},
      {"QS_DT", "F_REG2O", "", "QS_DT_F__F_REG2O"},
      {"QS_DT", "2T", "", "QS_DT_F_"},
  };
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // x both spaces the cabinets 3000 apart and names them c0, c3000 and so on.
    CPO_QX* cabinet = Place("c" + std::to_string(static_cast<long>(x)), kCabinet, {x, 0, 0});
    x += 3000;
    cabinet->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, c.construction);
    cabinet->AddString(ATTR_TYPE_CODE_4, c.code4, true);
    cabinet->AddString(ATTR_TYPE_CODE_5, "F", true);
    cabinet->AddString(ATTR_GA_ROLE, c.role, true);
    Run(cabinet);
    const CPO_QX* body = KessaChild(cabinet, "10.0");
    // A missing body compares as the empty string, matching the first case.
    EXPECT_EQ(body != nullptr ? body->GetStringLocal(ATTR_GRAPHIC_NAME, "") : "", c.body);
    // The run goes on without a body.
    EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "WK10.S100");
  }
}

// Markers are the cabinet's CLASS_MARKER children, each written as its id after the cabinet's id
// plus its message. Traced: a 233 wide cabinet with front eiche gets 1272.124 with message 2, and
// at 233.5 it gets none. With a bar handle, 1299 high with code 5 E90SK gives both 26 and 27, 1300
// with F gives only 26, and 1000 with N gives only 27.
TEST_F(SchrankRun, MarksFrontsThatCannotBeMade) {
  const struct {
    const char* name;
    double width;
    double height;
    const char* carcass;
    const char* front;
    const char* code4;
    const char* code5;
    const char* handleType;
    std::set<std::string> markers;  // "pair=message"
  } cases[] = {
      {"narrow front", 233, 2000, "weiss", "eiche", "", "", "griff_std", {"1272.124=2"}},
      {"just wide enough", 233.5, 2000, "weiss", "eiche", "", "", "griff_std", {}},
      {"narrow without front", 233, 2000, "weiss", "glatt", "", "", "griff_std", {}},
      {"gloss on alpine white", 1000, 2000, "alpinweiss", "glanzweiss", "", "", "griff_std", {"1272.125=4"}},
      {"high-gloss carcass, other front", 1000, 2000, "weiss", "weiss", "HG", "", "griff_std", {"1272.127=24"}},
      {"high-gloss carcass and front", 1000, 2000, "weiss", "hg_weiss", "HG", "", "griff_std", {}},
      {"bar on a front type", 1000, 1300, "weiss", "weiss", "", "F", "griff_stange", {"1272.129=26"}},
      {"bar on a low front type",
       1000,
       1299,
       "weiss",
       "weiss",
       "",
       "E90SK",
       "griff_stange",
       {"1272.129=26", "1272.128=27"}},
      {"bar on a low cabinet", 1000, 1000, "weiss", "weiss", "", "N", "griff_stange", {"1272.128=27"}},
  };
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* cabinet = Place(c.name, {c.width, 600, c.height}, {x, 0, 0});
    x += 3000;
    cabinet->AddString(kCarcassKey, c.carcass, true);
    cabinet->AddString(kFrontKey, c.front, true);
    cabinet->AddString(kHandleTypeKey, c.handleType, true);
    cabinet->AddString(ATTR_TYPE_CODE_4, c.code4, true);
    cabinet->AddString(ATTR_TYPE_CODE_5, c.code5, true);
    Run(cabinet);
    std::set<std::string> markers;
    for (const CPO_QX* child : cabinet->Children()) {
      if (child->GetTypeId() != CLASS_MARKER) continue;
      // substr drops the cabinet id and one separator character, leaving for example 1272.124.
      markers.insert(child->GetGUID().substr(cabinet->GetGUID().size() + 1) + "=" +
                     child->GetStringLocal(ATTR_MARKER_MESSAGE, ""));
    }
    EXPECT_EQ(markers, c.markers);
  }
}

TEST_F(SchrankRun, MarkersReachInFrontOfTheCarcass) {
  CPO_QX* cabinet = Place("c", {233, 600, 2000});
  cabinet->AddString(kFrontKey, "eiche", true);
  cabinet->AddString(kCarcassKey, "schwarz", true);
  Run(cabinet);
  const CPO_QX* narrow = KessaChild(cabinet, "1272.124");
  ASSERT_NE(narrow, nullptr);
  // The narrow-front marker is 600 + 29 = 629 deep and sits at Y -29, so it reaches 29 in front of
  // the carcass while its back still ends at 600.
  EXPECT_EQ(narrow->GetDim(), (QxPoint{233, 629, 2000}));
  EXPECT_EQ(narrow->GetPos(), (QxPoint{0, -29, 0}));
  // No model number for this carcass: marker "9", 20 mm in front, and the complete number without model.
  const CPO_QX* missing = KessaChild(cabinet, "1272.125");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "9");
  EXPECT_EQ(missing->GetDim(), (QxPoint{233, 620, 2000}));
  EXPECT_EQ(missing->GetPos(), (QxPoint{0, -20, 0}));
  EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), ".S100");
  // The handle-alternative model feature exists and is empty, so the default "-" is not returned.
  EXPECT_EQ(cabinet->F_GS(FN_KESSA_MODNR_GRIFFALT_S, "-"), "");
}

TEST_F(SchrankRun, ModelNumberTakesTheHandleFamilyInProgramWk50) {
  const struct {
    const char* program;
    const char* front;
    const char* complete;
  } cases[] = {
      {"WK50", "eiche", "ABxyCD.S100"},  // five characters: the third replaced by the handle family "xy"
      {"WK50", "weiss", "WK10.S100"},    // four characters stay
      {"WK47", "eiche", "AB1CD.S100"},
  };
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.front);
    CPO_QX* cabinet = Place("c" + std::to_string(static_cast<long>(x)), kCabinet, {x, 0, 0});
    x += 3000;
    cabinet->AddString(ATTR_PROGRAM_CODE, c.program, true);
    cabinet->AddString(kFrontKey, c.front, true);
    Run(cabinet);
    EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    const std::string complete = c.complete;
    // The model feature holds the complete number up to its first dot, for example ABxyCD from
    // ABxyCD.S100.
    EXPECT_EQ(cabinet->F_GS(FN_KESSA_MODNR_GRIFFALT_S), complete.substr(0, complete.find('.')));
  }
}

// Cabinets 1019 apart form a row; only the first has role G and front eiche, and its number AB1CD
// reaches all three, while the second cabinet's own complete number stays WK10.S100 from its
// default front.
TEST_F(SchrankRun, RowModelNumberPassesFromTheFirstCabinetToTheRight) {
  CPO_QX* first = Place("first", kCabinet, {0, 0, 0});
  CPO_QX* second = Place("second", kCabinet, {1019, 0, 0});
  CPO_QX* third = Place("third", kCabinet, {2038, 0, 0});
  first->AddString(ATTR_GA_ROLE, "G", true);
  first->AddString(kFrontKey, "eiche", true);
  // A second row whose first cabinet does not start a row (no base role) and so writes none.
  CPO_QX* loose = Place("loose", kCabinet, {0, 3000, 0});
  CPO_QX* keeper = Place("keeper", kCabinet, {1019, 3000, 0});
  keeper->F_SS(FN_KESSA_SCHRANKREIHE_MODNR_S, "EARLIER");
  scene.mc().EvaluatePass();

  EXPECT_EQ(second->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "WK10.S100");
  for (const CPO_QX* cabinet : {first, second, third}) {
    EXPECT_EQ(cabinet->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S), "AB1CD") << cabinet->GetGUID();
  }
  // Loose writes nothing, and keeper keeps its earlier value because no cabinet of that row writes
  // one.
  EXPECT_FALSE(loose->FeatureExistsFeatureLocal(FN_KESSA_SCHRANKREIHE_MODNR_S));
  EXPECT_EQ(keeper->F_GS(FN_KESSA_SCHRANKREIHE_MODNR_S), "EARLIER");
}

// Each cabinet gets one child carrying the drawer key; code 4 SKK gives the high-gloss text, an
// empty code gives the carcass colour text, and a cabinet without a drawer gets no text.
TEST_F(SchrankRun, DrawersAddTheCarcassColourText) {
  const struct {
    const char* code4;
    const char* text;
  } cases[] = {{"SKK", "Schubkasten in Hochglanz"}, {"", "Schubkasten in Korpusfarbe"}};
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CPO_QX* cabinet = Place("c" + std::to_string(static_cast<long>(x)), kCabinet, {x, 0, 0});
    x += 3000;
    cabinet->AddString(ATTR_TYPE_CODE_4, c.code4, true);
    CPO_QX* drawer = scene.Place(CLASS_PLAIN_VOLUME, "_global", cabinet);
    drawer->AddKey(TYPEID_SCH_SCHUBKASTEN);
    Run(cabinet);
    EXPECT_EQ(cabinet->AdditionalTexts(), (std::vector<std::string>{c.text}));
  }
  CPO_QX* plain = Place("plain", kCabinet, {x, 0, 0});
  Run(plain);
  EXPECT_TRUE(plain->AdditionalTexts().empty());
}

// In these cases red box 47 comes only for WK47 or WK50 with a special front at width 999;
// 1000.0005 counts as 1000, and front eiche or program WK48 give none.
TEST_F(SchrankRun, SpecialFrontsOfWk47AndWk50ComeInTheStandardWidthOnly) {
  const struct {
    const char* program;
    double width;
    const char* front;
    bool redBox;
  } cases[] = {
      {"WK47", 1000, "glas_klar", false}, {"WK47", 1000.0005, "glas_klar", false}, {"WK47", 999, "glas_klar", true},
      {"WK50", 999, "hg_weiss", true},    {"WK47", 999, "eiche", false},           {"WK48", 999, "glas_klar", false},
  };
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.front + " " + std::to_string(c.width));
    CPO_QX* cabinet = Place("c" + std::to_string(static_cast<long>(x)), {c.width, 600, 2000}, {x, 0, 0});
    x += 3000;
    cabinet->AddString(ATTR_PROGRAM_CODE, c.program, true);
    cabinet->AddString(kFrontKey, c.front, true);
    Run(cabinet);
    const auto& boxes = cabinet->RedBoxes();
    EXPECT_EQ(std::find(boxes.begin(), boxes.end(), "47") != boxes.end(), c.redBox);
  }
}

// Refusing the body stops the run before the complete article number is written; refusing child
// 300/0 stops it after. The recorder is reset for each case, the construction type QS_DT gives the
// cabinet a body child, and a target shelf count is set so that the absent surcharge code shows
// its step was skipped.
TEST_F(SchrankRun, ARefusedChildEndsTheRunThere) {
  const struct {
    const char* name;
    KessaChildId refused;
    bool numbers;  // the complete article number is written
  } cases[] = {
      {"body", CHILD_BODY, false},
      {"lamp container", {300, 0}, true},
  };
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene.recorder().Reset();
    CPO_QX* cabinet = Place(c.name, kCabinet, {x, 0, 0});
    x += 3000;
    cabinet->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "QS_DT");
    cabinet->F_SL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 2);
    scene.faults().RefuseChild(cabinet, c.refused.main, c.refused.sub);
    Run(cabinet);
    EXPECT_EQ(cabinet->ExistsStringLocal(ATTR_COMPLETE_ARTICLE_NO), c.numbers);
    // Neither the surcharge code, nor the program check, nor the children's runs come.
    EXPECT_FALSE(cabinet->ExistsLongLocal(ATTR_SHELF_SURCHARGE_CODE));
    EXPECT_TRUE(scene.recorder().Diagnostics().empty());
    for (const CPO_QX* child : cabinet->Children()) EXPECT_EQ(child->RunCounterGetCount(), 0) << child->GetGUID();
  }
}

TEST_F(SchrankRun, AFailingHostCallIsReportedWithTheCabinetFrame) {
  QxHostAnswers::Get().SetHook("LinkFittingWithBG", [](CPO_QX*) { throw QxHostError("injected"); });
  CPO_QX* cabinet = Place("c", kCabinet);
  Run(cabinet);
  const auto& diagnostics = scene.recorder().Diagnostics();
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].line, 21);
  EXPECT_EQ(diagnostics[0].handler, 976);
  EXPECT_EQ(diagnostics[0].method, "C_KESSA_SCHRANK::Run");
  EXPECT_FALSE(cabinet->ExistsStringLocal(ATTR_COMPLETE_ARTICLE_NO));
}

}  // namespace

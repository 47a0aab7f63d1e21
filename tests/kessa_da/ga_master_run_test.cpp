// The evaluation of the five base-and-attachment master bases, run through concrete classes built on them: the step
// order with the host's calls, the frame numbers, the side label, the roof-and-custom-make block, the double-door
// check, the custom-make bit code of the GRELIND base and the full-surface neighbours of the TIRN base.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/diag/QxFaults.h"
#include "qx/geometry/QxRoof.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// Short names for the five concrete classes, one per master base.
constexpr long kMurven = TYPEID_MURVEN_GA_DREHTUERSCHRANK;
constexpr long kSchrank = TYPEID_SCHRANK;
constexpr long kPavisk = TYPEID_PAVISK_GA_ANBAUSCHRANK;
constexpr long kGrelind = TYPEID_GRELIND_GA_DREHTUERSCHRANK;
constexpr long kTirn = TYPEID_TIRN_ANBAU_DREHER;

// P1 gives middle sides of 19 mm and outer sides of 16 mm; these show up in the base setup
// arguments and in the two shifts. Other rows give the search type TYP_USED, the shortening
// surcharge KDX for QAGE, 31TD behaviour for article S31TD, custom-make bit code 5 for BC5 and 7
// for IC7, finish key 4100502 and "plinth shortening possible".
const std::map<std::string, KessaTables> kData = {
    {"P1",
     {{"P1-ctp",
       "*~CTP_QX_MITTELSEITE_DICKE_D~~~19\n"
       "*~CTP_QX_AUSSENSEITE_DICKE_D~~~16\n"
       "*~CTP_KESSA_ARTIKELFINDUNG_SUCHTYP_S~SYSTEM~~TYP_USED\n"
       "*~CTP_KESSA_KUERZUNG_AUFPREIS_DX_S~QAGE~~KDX\n"
       "S31TD~CTP_KESSA_ANBAUVERHALTEN_TYP_S~SYSTEM~~31TD\n"
       "BC5~CTP_QX_SONDERANFERTIGUNG_ERLAUBT_BITCODE_L~~~5\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~KUERZUNGSOPTIONEN_BIT~IC7~7\n"},
      {"P1-ausfuehrungen", "502~4100502\n"},
      {"P1-proginfo", "SOCKEL_KUERZUNG_MOEGLICH_L~1\n"}}},
};

// The host calls of the row-element evaluation, in the order they were made.
std::vector<std::string> RowCalls(const QxRecorder& recorder) {
  // Only these names are kept, in recorded order and with repeats, so other host calls do not
  // disturb the order checks.
  static const std::set<std::string> kNames = {
      "CPO_MASTERPO::Run",
      "ApTable_WriteInfoValuesToVariableIndex",
      "CheckNeighboursAndWriteToTable",
      "SetRoofDistancePerpendicularToSideAndBack",
      "GA_SetDist4VerschiebungUmSeitendicke",
      "GA_SetGrundAnbauMitNachbarFindung",
      "FrontAnschlagWechselEinzelFront",
      "GA_Artikelfindung",
      "RoofWithRoofIntersection_SeitlichHinten",
      "GetRoofValuesBasedOnRoofType",
      "SetRedboxIfSonderanfertigung",
      "MakeSonderanfertigungAufpreise",
      "ErzeugeAufpreis",
  };
  std::vector<std::string> names;
  for (const QxRecordedCall& call : recorder.Calls()) {
    if (kNames.count(call.name) != 0) names.push_back(call.name);
  }
  return names;
}

// Fixture that places P1 elements without a parent and runs them through the host one at a time.
class GaMasterRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first load error is printed so that a broken table row is visible.
    ASSERT_TRUE(data.errors().empty()) << data.errors().front();
    RegisterKessaLibrary(scene.mc());
  }

  // A 1000 x 600 x 2000 element of program P1, each in its own place (the host knows a fixed roof answer by the
  // element's placement).
  CPO_QX* Element(long type, const std::string& id = "", QxPoint pos = {}) {
    // Unnamed elements without a position go 5000 apart along x. A named element given no position
    // stays at the origin.
    if (id.empty() && pos == QxPoint{}) pos = {5000.0 * ++placed, 0, 0};
    CPO_QX* element = id.empty() ? scene.Place(type, "kessa", nullptr, {1000, 600, 2000}, pos)
                                 : scene.PlaceNamed(id, type, "kessa", nullptr, {1000, 600, 2000}, pos);
    element->AddString(ATTR_PROGRAM_CODE, "P1", true);
    return element;
  }

  void Run(CPO_QX* element) {
    // The recorder is cleared before each run, so calls and diagnostics read afterwards belong to
    // this run only.
    scene.recorder().Reset();
    scene.mc().HostRun(element);
  }

  QxTestScene scene;
  KessaTestData data{kData};
  // Counts unnamed placements for the 5000 mm spacing.
  int placed = 0;
};

// Every base starts with the master run and two table writes, then its own steps. Each is run with
// the neighbour check on and off; only MURVEN and GRELIND make the neighbour call, and only when
// it is on. All bases except TIRN set up the base with the arguments GUID, "", 19, 2000, type, 100
// and false. Every base gets both shifts of 16 and no diagnostics.
TEST_F(GaMasterRun, EachBaseRunsItsStepsInItsOrder) {
  const std::vector<std::string> masterPass = {"CPO_MASTERPO::Run", "ApTable_WriteInfoValuesToVariableIndex",
                                               "ApTable_WriteInfoValuesToVariableIndex"};
  const auto with = [&](std::vector<std::string> tail) {
    std::vector<std::string> all = masterPass;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  struct Case {
    long type;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      // The MURVEN cabinet goes on with its own roof check after its base.
      {kMurven, with({"CheckNeighboursAndWriteToTable", "GA_SetDist4VerschiebungUmSeitendicke",
                      "GA_SetGrundAnbauMitNachbarFindung", "FrontAnschlagWechselEinzelFront", "GA_Artikelfindung",
                      "SetRoofDistancePerpendicularToSideAndBack", "SetRoofDistancePerpendicularToSideAndBack",
                      "SetRoofDistancePerpendicularToSideAndBack", "RoofWithRoofIntersection_SeitlichHinten"})},
      {kSchrank, with({"SetRoofDistancePerpendicularToSideAndBack", "GA_SetDist4VerschiebungUmSeitendicke",
                       "GA_SetGrundAnbauMitNachbarFindung", "FrontAnschlagWechselEinzelFront", "GA_Artikelfindung",
                       "RoofWithRoofIntersection_SeitlichHinten", "SetRedboxIfSonderanfertigung",
                       "MakeSonderanfertigungAufpreise"})},
      {kPavisk, with({"GA_SetDist4VerschiebungUmSeitendicke", "GA_SetGrundAnbauMitNachbarFindung",
                      "FrontAnschlagWechselEinzelFront"})},
      // The GRELIND cabinet goes on with its roof-slope check after its base.
      {kGrelind, with({"CheckNeighboursAndWriteToTable", "GA_SetDist4VerschiebungUmSeitendicke",
                       "GA_SetGrundAnbauMitNachbarFindung", "FrontAnschlagWechselEinzelFront", "GA_Artikelfindung",
                       "SetRoofDistancePerpendicularToSideAndBack"})},
      {kTirn, with({"SetRoofDistancePerpendicularToSideAndBack", "GA_SetDist4VerschiebungUmSeitendicke",
                    "RoofWithRoofIntersection_SeitlichHinten", "MakeSonderanfertigungAufpreise"})},
  };
  for (const Case& c : cases) {
    for (const long neighbourCheck : {1L, 0L}) {
      CPO_QX* element = Element(c.type);
      element->AddLong(ATTR_NEIGHBOUR_CHECK, neighbourCheck, true);

      Run(element);

      std::vector<std::string> expected = c.calls;
      // Removes every occurrence of the name, so the bases without the neighbour call keep their
      // lists unchanged.
      if (neighbourCheck == 0) std::erase(expected, "CheckNeighboursAndWriteToTable");
      EXPECT_EQ(RowCalls(scene.recorder()), expected) << c.type << " neighbour check " << neighbourCheck;
      const auto setup = scene.recorder().CallsNamed("GA_SetGrundAnbauMitNachbarFindung");
      if (c.type != kTirn) {
        ASSERT_EQ(setup.size(), 1u) << c.type;
        EXPECT_EQ(setup[0].args, (std::vector<std::string>{element->GetGUID(), "", "19", "2000", std::to_string(c.type),
                                                           "100", "false"}))
            << c.type;
      }
      EXPECT_EQ(element->GetDoubleLocal(ATTR_GA_SHIFT_1, -1), 16) << c.type;
      EXPECT_EQ(element->GetDoubleLocal(ATTR_GA_SHIFT_2, -1), 16) << c.type;
      EXPECT_TRUE(scene.recorder().Diagnostics().empty()) << c.type;
    }
  }
}

// A throw in the side-thickness step yields exactly one diagnostic with each base's line, handler
// and method. The element is dropped from z 150 to 0, and the later base-setup step is not
// reached.
TEST_F(GaMasterRun, AnErrorIsReportedWithTheBasesFrameNumbersAndTheElementStaysOnTheFloor) {
  struct Case {
    long type;
    long line;
    long handler;
    const char* method;
  };
  const Case cases[] = {
      {kMurven, 23, 136, "C_KESSA_MASTERPO_MURVEN_GA::Run"},  {kSchrank, 30, 337, "C_KESSA_MASTERPO_SCHRANK::Run"},
      {kPavisk, 23, 98, "C_KESSA_MASTERPO_PAVISK_GA::Run"},   {kGrelind, 23, 175, "C_KESSA_MASTERPO_GRELIND_GA::Run"},
      {kTirn, 30, 371, "C_KESSA_MASTERPO_TIRN_SCHRANK::Run"},
  };
  // The hook is set once and stays in force for every case in the loop.
  QxHostAnswers::Get().SetHook("GA_SetDist4VerschiebungUmSeitendicke", [](CPO_QX*) { throw QxHostError("injected"); });
  for (const Case& c : cases) {
    CPO_QX* element = Element(c.type);
    element->SetPosZ(150.0);

    Run(element);

    ASSERT_EQ(scene.recorder().Diagnostics().size(), 1u) << c.method;
    const QxDiagnostic& diagnostic = scene.recorder().Diagnostics()[0];
    EXPECT_EQ(diagnostic.line, c.line) << c.method;
    EXPECT_EQ(diagnostic.handler, c.handler) << c.method;
    EXPECT_EQ(diagnostic.method, c.method);
    EXPECT_EQ(element->GetPosZ(), 0.0) << c.method;
    // The steps after the failing one are not made.
    EXPECT_TRUE(scene.recorder().CallsNamed("GA_SetGrundAnbauMitNachbarFindung").empty()) << c.method;
  }
}

// At the end position, WK48 with QS_DT or ES_45 gives eckseite_re; WK48 QAGE_R or QS_DT in another
// program gives seite_re. In the middle, a QAGE_L neighbour on the right or an own QAGE_R gives
// seite_re, and otherwise seite_mi. GRELIND uses Seite_M and Seite_R, and with 31TD its own shelf
// beside a right neighbour gives an empty label. The construction type is copied onto the element
// as written.
TEST_F(GaMasterRun, TheSideLabelFollowsTheSidePositionAndTheConstructionTypes) {
  struct Case {
    const char* name;
    long type;
    long sidePosition;
    const char* program;
    const char* construction;
    const char* rightConstruction;  // nullptr: no right neighbour
    const char* article;
    long ownShelf;
    long rightShelf;
    const char* label;
  };
  const Case cases[] = {
      {"end, corner side of WK48", kMurven, 0, "WK48", "QS_DT", nullptr, "", 0, 0, "eckseite_re"},
      {"end, corner element ES_45 of WK48", kMurven, 0, "WK48", "ES_45", nullptr, "", 0, 0, "eckseite_re"},
      {"end, WK48 base side", kMurven, 0, "WK48", "QAGE_R", nullptr, "", 0, 0, "seite_re"},
      {"end, another program", kMurven, 0, "P1", "QS_DT", nullptr, "", 0, 0, "seite_re"},
      {"middle, right neighbour is a left base side", kMurven, 1, "P1", "", "QAGE_L", "", 0, 0, "seite_re"},
      {"middle, own right base side", kMurven, 1, "P1", "QAGE_R", nullptr, "", 0, 0, "seite_re"},
      {"middle", kMurven, 1, "P1", "", "QAGE_R", "", 0, 0, "seite_mi"},
      {"cabinet system, middle", kSchrank, 1, "P1", "", "", "", 0, 0, "seite_mi"},
      {"PAVISK, end", kPavisk, 0, "P1", "", nullptr, "", 0, 0, "seite_re"},
      {"GRELIND, end, corner side of WK48", kGrelind, 0, "WK48", "QS_DT", nullptr, "", 0, 0, "eckseite_re"},
      {"GRELIND, middle", kGrelind, 1, "P1", "", "", "", 0, 0, "Seite_M"},
      {"GRELIND, middle, right neighbour is a left base side", kGrelind, 1, "P1", "", "QAGE_L", "", 0, 0, "Seite_R"},
      {"GRELIND 31TD, shelf element on the right", kGrelind, 1, "P1", "", "", "S31TD", 0, 1, "Seite_R"},
      {"GRELIND 31TD, own shelf element beside a cabinet", kGrelind, 1, "P1", "", "", "S31TD", 1, 0, ""},
      {"GRELIND 31TD, no right neighbour", kGrelind, 1, "P1", "", nullptr, "S31TD", 1, 0, "Seite_M"},
      {"GRELIND without 31TD, own shelf element", kGrelind, 1, "P1", "", "", "", 1, 0, "Seite_M"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string id = "e" + std::to_string(n++);
    // Named elements need an explicit position; each is placed 10000 further along x.
    CPO_QX* element = Element(c.type, id, {10000.0 * n, 0, 0});
    element->AddString(ATTR_PROGRAM_CODE, c.program, true);
    element->AddString(ATTR_ARTICLE_NO, c.article, true);
    element->AddLong(ATTR_GA_SIDE_POSITION, c.sidePosition, true);
    element->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, c.construction);
    element->F_SL(FN_KESSA_GA_REGALELEMENT_L, c.ownShelf);
    if (c.rightConstruction != nullptr) {
      // The neighbour the host named in the last pass; it need not touch the element any more.
      CPO_QX* right = scene.PlaceNamed(id + "r", CLASS_PLAIN_VOLUME, "_global", nullptr, {500, 600, 2000},
                                       {10000.0 * n + 3000, 0, 0});
      right->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, c.rightConstruction);
      right->F_SL(FN_KESSA_GA_REGALELEMENT_L, c.rightShelf);
      element->F_SS(FN_QX_GA_GUID_NACHBAR_RECHTS_S, right->GetGUID());
    }

    Run(element);

    EXPECT_EQ(element->GetStringLocal(ATTR_SIDE_LABEL, "-"), c.label) << c.name;
    EXPECT_EQ(element->GetStringLocal(ATTR_CONSTRUCTION_TYPE, "-"), c.construction) << c.name;
  }
}

// Each case fixes both the roof attributes and the host's roof answer for the element. The height
// passed to the surcharges is checked, as are the method and frame number 251 or 282. Red box 52
// is set only for the cabinet system with crown kranz_1 under a back slope: for roof type 2 with
// l1 480 (120 of 600 mm free) but not with l1 470. TIRN never calls the red-box step.
TEST_F(GaMasterRun, TheCabinetSystemAndTirnBasesPriceTheirCustomMakeUnderTheRoof) {
  struct Case {
    const char* name;
    long type;
    long roofType;
    long lowPoint;
    const char* crown;  // finish 502
    double l1;          // the part of the depth the back slope takes
    QxPoint dim;
    bool redBox52;
    const char* height;  // the height passed to the custom-make surcharges
  };
  const Case cases[] = {
      {"no roof", kSchrank, -1, -1, "", 0, {1000, 600, 2000}, false, "2000"},
      {"type 1 falling left", kSchrank, 1, 8, "", 0, {1000, 600, 2000}, false, "1700"},
      {"type 1 falling right", kSchrank, 1, 2, "", 0, {1000, 600, 2000}, false, "1800"},
      {"type 1 falling back, crown", kSchrank, 1, 4, "kranz_1", 0, {1000, 600, 2000}, true, "1800"},
      {"type 1 falling back, no crown", kSchrank, 1, 4, "kranz_0", 0, {1000, 600, 2000}, false, "1800"},
      {"type 2 falling back, crown, 120 mm free", kSchrank, 2, 4, "kranz_1", 480, {1000, 600, 2000}, true, "2000"},
      {"type 2 falling back, crown, 130 mm free", kSchrank, 2, 4, "kranz_1", 470, {1000, 600, 2000}, false, "2000"},
      {"TIRN, type 1 falling left", kTirn, 1, 8, "", 0, {1000, 600, 2000}, false, "1700"},
      {"TIRN, type 1 falling back, crown", kTirn, 1, 4, "kranz_1", 0, {1000, 600, 2000}, false, "1800"},
  };
  for (const Case& c : cases) {
    CPO_QX* element = Element(c.type);
    element->SetDim(c.dim);
    element->AddLong(ATTR_ROOF_31000, c.roofType, true);
    element->AddLong(ATTR_ROOF_31001, c.lowPoint, true);
    element->AddDouble(ATTR_ROOF_31002, 200, true);
    element->AddDouble(ATTR_ROOF_31003, 300, true);
    element->AddString(4100502, c.crown, true);
    QxFixedRoofAnswer answer;
    answer.type = c.roofType;
    answer.lowPointType = c.lowPoint;
    answer.l1 = c.l1;
    QxFixRoofAnswer(scene.mc(), element, answer);

    Run(element);

    const auto priced = scene.recorder().CallsNamed("MakeSonderanfertigungAufpreise");
    ASSERT_EQ(priced.size(), 1u) << c.name;
    EXPECT_EQ(priced[0].args[8], c.height) << c.name;
    const bool cabinetSystem = c.type == kSchrank;
    EXPECT_EQ(priced[0].args[4],
              cabinetSystem ? "C_KESSA_MASTERPO_SCHRANK::Run" : "C_KESSA_MASTERPO_TIRN_SCHRANK::Run");
    EXPECT_EQ(priced[0].args[5], cabinetSystem ? "251" : "282");
    EXPECT_EQ(scene.recorder().CallsNamed("SetRedboxIfSonderanfertigung").size(), cabinetSystem ? 1u : 0u) << c.name;
    EXPECT_EQ(element->RedBoxes(), c.redBox52 ? std::vector<std::string>{"52"} : std::vector<std::string>{}) << c.name;
    // Low points 2 and 8 are the side slopes; only they set the bevel front surcharge to 1, and
    // ATTR_LONG_4001145 exists only for a positive low point.
    const bool sideSlope = c.lowPoint == 2 || c.lowPoint == 8;
    EXPECT_EQ(element->F_GL(FN_KESSA_ABSCHR_FRONTAUFPR_D, 0, 0, false, false), sideSlope ? 1 : 0) << c.name;
    EXPECT_EQ(element->ExistsLongLocal(ATTR_LONG_4001145), c.lowPoint > 0) << c.name;
  }
}

// Both not-at-maximum marks are set before the run. The run clears the width mark for a maximum
// 0.005 above the width of 1000 but keeps it 0.02 above, and keeps the depth mark for 650 against
// 600.
TEST_F(GaMasterRun, SizesOffTheMaximumAreMarked) {
  struct Case {
    QxPoint maximum;
    bool widthMarked;
    bool depthMarked;
  };
  const Case cases[] = {
      {{1000.005, 600, 2000}, false, false},
      {{1000.02, 600, 2000}, true, false},
      {{1000, 650, 2000}, false, true},
  };
  for (const long type : {kSchrank, kTirn}) {
    for (const Case& c : cases) {
      CPO_QX* element = Element(type);
      element->AddLong(ATTR_WIDTH_NOT_MAX, 1, true);
      element->AddLong(ATTR_DEPTH_NOT_MAX, 1, true);
      element->AddDouble(ATTR_DIM_X_MAX, c.maximum.x, true);
      element->AddDouble(ATTR_DIM_Y_MAX, c.maximum.y, true);
      element->AddDouble(ATTR_DIM_Z_MAX, c.maximum.z, true);

      Run(element);

      EXPECT_EQ(element->ExistsLongLocal(ATTR_WIDTH_NOT_MAX), c.widthMarked) << type << " " << c.maximum.x;
      EXPECT_EQ(element->ExistsLongLocal(ATTR_DEPTH_NOT_MAX), c.depthMarked) << type << " " << c.maximum.y;
    }
  }
}

// MURVEN gets the double-door box only with exactly two doors under roof type 2 and side low point
// 8; three doors, a back slope or roof type 3 give none. GRELIND gets it for two or three of its
// own doors under type 1 and low point 2, but not for one. The cabinet system never gets it.
TEST_F(GaMasterRun, TwoDoorsUnderASideSlopeCannotBeBevelled) {
  struct Case {
    const char* name;
    long type;
    long frontKind;
    long roofType;
    long lowPoint;
    int fronts;
    bool redBox;
  };
  const Case cases[] = {
      {"MURVEN, two doors", kMurven, TYPEID_SCH_FRONT_DT, 2, 8, 2, true},
      {"MURVEN, three doors", kMurven, TYPEID_SCH_FRONT_DT, 2, 8, 3, false},
      {"MURVEN, two doors under a back slope", kMurven, TYPEID_SCH_FRONT_DT, 2, 4, 2, false},
      {"MURVEN, two doors under roof type 3", kMurven, TYPEID_SCH_FRONT_DT, 3, 2, 2, false},
      {"GRELIND, two doors", kGrelind, TYPEID_JT_GRELIND_DREHTUER, 1, 2, 2, true},
      {"GRELIND, three doors", kGrelind, TYPEID_JT_GRELIND_DREHTUER, 1, 2, 3, true},
      {"GRELIND, one door", kGrelind, TYPEID_JT_GRELIND_DREHTUER, 1, 2, 1, false},
      {"cabinet system, two doors", kSchrank, TYPEID_SCH_FRONT_DT, 2, 8, 2, false},
  };
  for (const Case& c : cases) {
    CPO_QX* element = Element(c.type);
    element->AddLong(ATTR_ROOF_31000, c.roofType, true);
    element->AddLong(ATTR_ROOF_31001, c.lowPoint, true);
    for (int i = 0; i < c.fronts; ++i) {
      // Fronts are plain volumes told apart only by the key of the front kind.
      scene.Place(CLASS_PLAIN_VOLUME, "_global", element, {500, 20, 2000})->AddKey(c.frontKind);
    }

    Run(element);

    const auto& boxes = element->RedBoxes();
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "doppeltuerAbschraegung"), c.redBox ? 1 : 0) << c.name;
  }
}

TEST_F(GaMasterRun, TheGrelindBaseFallsBackToEveryShorteningOption) {
  struct Case {
    const char* article;
    long bitcode;
  };
  // BC5 takes 5 from the custom-make row and IC7 takes 7 from the info constant. Any other article
  // falls back to 16383, which has all of the low 14 bits set.
  for (const Case& c : {Case{"BC5", 5}, Case{"IC7", 7}, Case{"OTHER", 16383}}) {
    CPO_QX* element = Element(kGrelind);
    element->AddString(ATTR_ARTICLE_NO, c.article, true);

    Run(element);

    EXPECT_EQ(element->GetLongLocal(ATTR_CUSTOM_MAKE_BITCODE, -1), c.bitcode) << c.article;
  }
}

// The neighbours are TIRN elements themselves. Full depth and height on the right gives seite_mi
// and records the right neighbour's GUID, while 1 mm lower keeps seite_re and records nothing. A
// full left neighbour removes the left label and records its GUID.
TEST_F(GaMasterRun, TheTirnBaseLabelsItsSidesByFullSurfaceNeighbours) {
  struct Case {
    const char* name;
    QxPoint rightDim;  // none when zero
    QxPoint leftDim;
    const char* label;
    bool leftLabel;
  };
  const Case cases[] = {
      {"alone", {}, {}, "seite_re", true},
      {"right neighbour over the full depth and height", {800, 600, 2000}, {}, "seite_mi", true},
      {"right neighbour 1 mm lower", {800, 600, 1999}, {}, "seite_re", true},
      {"left neighbour over the full depth and height", {}, {800, 600, 2000}, "seite_re", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    const double x = 10000.0 * ++n;
    CPO_QX* element = Element(kTirn, "t" + std::to_string(n), {x, 0, 0});
    CPO_QX* right = nullptr;
    CPO_QX* left = nullptr;
    // The neighbours stand one outer side (16 mm) away.
    if (c.rightDim.x > 0) right = scene.Place(kTirn, "kessa", nullptr, c.rightDim, {x + 1016, 0, 0});
    if (c.leftDim.x > 0) left = scene.Place(kTirn, "kessa", nullptr, c.leftDim, {x - 16 - c.leftDim.x, 0, 0});

    Run(element);

    EXPECT_EQ(element->GetStringLocal(ATTR_SIDE_LABEL, "-"), c.label) << c.name;
    EXPECT_EQ(element->ExistsStringLocal(ATTR_SIDE_LABEL_LEFT), c.leftLabel) << c.name;
    // right and left are only read in the cases where they were placed, since the label and
    // leftLabel columns follow the neighbours.
    const bool fullRight = std::string(c.label) == "seite_mi";
    EXPECT_EQ(element->F_GS(FN_KESSA_GUID_VOLLFLAECHIGER_NB_RECHTS_S, "", 0, false, false),
              fullRight ? right->GetGUID() : "")
        << c.name;
    EXPECT_EQ(element->F_GS(FN_KESSA_GUID_VOLLFLAECHIGER_NB_LINKS_S, "", 0, false, false),
              c.leftLabel ? "" : left->GetGUID())
        << c.name;
  }
}

// A crown under a side slope gets marker 1234.123 with message 31. The marker is 620 deep at y
// -20, so it reaches 20 mm in front of the 600 mm body, and the plinth shortening key is set. Type
// code F does not get that key.
TEST_F(GaMasterRun, TheTirnBaseMarksACrownUnderASideSlopeAndKeepsThePlinthOfTypeF) {
  CPO_QX* crown = Element(kTirn);
  crown->AddLong(ATTR_ROOF_31000, 1, true);
  crown->AddLong(ATTR_ROOF_31001, 8, true);
  crown->AddString(4100502, "kranz_1", true);
  CPO_QX* typeF = Element(kTirn);
  typeF->AddString(ATTR_TYPE_CODE_2, "F", true);

  Run(crown);
  Run(typeF);

  const CPO_QX* marker = KessaChild(crown, "1234.123");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetTypeId(), CLASS_MARKER);
  EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "31");
  EXPECT_EQ(marker->GetDim(), (QxPoint{1000, 620, 2000}));
  EXPECT_EQ(marker->GetPos(), (QxPoint{0, -20, 0}));
  EXPECT_TRUE(crown->IfIsKey(KEY_PLINTH_SHORTENING));
  EXPECT_FALSE(typeF->IfIsKey(KEY_PLINTH_SHORTENING));

  // Without the marker the pass ends before the distance check.
  CPO_QX* refused = Element(kTirn);
  refused->AddLong(ATTR_ROOF_31000, 1, true);
  refused->AddLong(ATTR_ROOF_31001, 2, true);
  refused->AddString(4100502, "kranz_1", true);
  // Refusing the marker child stops the pass; since the recorder was reset for this run, the zero
  // count belongs to this element alone.
  scene.faults().RefuseChild(refused, CHILD_MARKER_1234_123.main, CHILD_MARKER_1234_123.sub);
  Run(refused);
  EXPECT_EQ(scene.recorder().CallsNamed("GetSonderanfertigungIstZustand").size(), 0u);
}

TEST_F(GaMasterRun, AWardrobeUnderASteepSlopeGetsItsRoofMarker) {
  // The ceiling falls from 2600 to 500 mm towards the left wall over 800 mm: steeper than 65 degrees.
  ASSERT_EQ(QxSetRoomRoof(scene.mc(), {2, 8, 500.0, 2600.0, 800.0, 0.0}), "");
  CPO_QX* underRoof = Element(kSchrank, "under", {0, 0, 0});
  // At x 2000 this cabinet stands past the roof's 800 mm depth, so no marker is expected.
  CPO_QX* free = Element(kSchrank, "free", {2000, 0, 0});

  Run(underRoof);
  Run(free);

  const CPO_QX* marker = KessaChild(underRoof, "16.23");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "20");
  EXPECT_EQ(KessaChild(free, "16.23"), nullptr);
}

// As a QAGE element at width 1000 below its maximum 1200, the MURVEN element orders the shortening
// surcharge A0010.KDX. A new run at width 1200 removes that position.
TEST_F(GaMasterRun, AStaleShorteningSurchargeGoesWhenTheCabinetIsBackAtItsMaximum) {
  CPO_QX* element = Element(kMurven);
  element->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "QAGE");
  element->AddDouble(ATTR_DIM_X_MAX, 1200, true);
  // Collects the article numbers of all article-position children, so both the surcharge and its
  // absence can be checked.
  const auto positions = [element] {
    std::vector<std::string> articles;
    for (const CPO_QX* child : element->Children()) {
      if (child->GetTypeId() == CLASS_ARTICLE_POSITION) {
        articles.push_back(child->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""));
      }
    }
    return articles;
  };

  Run(element);
  EXPECT_EQ(positions(), std::vector<std::string>{"A0010.KDX"});

  element->SetDimX(1200);
  Run(element);
  EXPECT_TRUE(positions().empty());
}

}  // namespace

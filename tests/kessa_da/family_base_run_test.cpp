// The family evaluations of the cross-line, cross-line base-and-attachment, KVT, model-line wardrobe and shelf master
// bases: the host calls each makes in its order, what it writes, and how its error frame reports a failing step.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/diag/QxFaults.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// Program P1's tables, keyed by table name, with tilde-separated fields. The values DIV1, the
// package keys 12 and 40 for ART1, the custom-make bitcode 6 and the middle-side thickness 19 come
// back in the expectations below. The article line VZ1 and the model-number prefix VZM together
// give "VZM.VZ1".
const KessaTables kProgramTables = {
    {"P1-ctp",
     "*~CTP_KESSA_INFOKONSTANTE_S~PRODUKTSPARTE~~DIV1\n"
     "*~CTP_KESSA_INNENAUSSTATTUNG_ZUBEHOERPAKET_KEYS_S~SYSTEM~ART1~12#40\n"
     "*~CTP_QX_SONDERANFERTIGUNG_ERLAUBT_BITCODE_L~~~6\n"
     "*~CTP_QX_MITTELSEITE_DICKE_D~~~19\n"},
    {"P1-proginfo", "PROPERTY_USE_LO_FILTER_LOGIC_L~1\n"},
    {"P1-artikel", "VZ1~0~~VZ~\n"},
    {"P1-q-modellnr", "VZM~VZ\n"},
};

// The names of the recorded host calls, in order, that are among the names given.
std::vector<std::string> CallsAmong(const QxRecorder& recorder, const std::set<std::string>& names) {
  std::vector<std::string> calls;
  for (const QxRecordedCall& call : recorder.Calls()) {
    // Order and repeats are kept, so a name that was called twice appears twice; several
    // expectations count on this.
    if (names.count(call.name) != 0) calls.push_back(call.name);
  }
  return calls;
}

// A host call that fails while the host works on it.
void MakeHostCallFail(const std::string& call) {
  // The hook throws QxHostError for every later call of that name until QxHostAnswers is reset.
  QxHostAnswers::Get().SetHook(call, [](CPO_QX*) { throw QxHostError("injected"); });
}

class FamilyBaseRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loading errors in the test data stop the test here, so a broken table is not mistaken for
    // wrong run results.
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
  }

  CPO_QX* Place(const std::string& id, long type, QxPoint dim = {1000, 600, 2000}, CPO_QX* parent = nullptr) {
    CPO_QX* placed = scene.PlaceNamed(id, type, "kessa", parent, dim);
    // Program P1 and article ART1 are the keys under which the lines of kProgramTables are found;
    // without them the lookups find nothing.
    placed->AddString(ATTR_PROGRAM_CODE, "P1", true);
    placed->AddString(ATTR_ARTICLE_NO, "ART1", true);
    return placed;
  }

  const QxDiagnostic* OnlyDiagnostic() const {
    const auto& diagnostics = QxRecorder::Get().Diagnostics();
    // The function returns null for zero diagnostics and for several, so a non-null check also
    // proves that exactly one report was made.
    return diagnostics.size() == 1 ? &diagnostics[0] : nullptr;
  }

  QxTestScene scene;
  KessaTestData data{{{"P1", kProgramTables}}};
};

TEST_F(FamilyBaseRun, CrossLineBasesRunTheirShortMasterPass) {
  // Only these names are compared, so other host calls can appear without breaking the check on
  // the order.
  const std::set<std::string> watched = {"CPO_MASTERPO::Run", "CPO_GA_MASTERPO::Run",
                                         "ApTable_WriteInfoValuesToVariableIndex", "CheckNeighboursAndWriteToTable",
                                         "AddPickLevel"};
  const struct {
    const char* name;
    long type;
    std::vector<std::string> calls;
  } cases[] = {
      {"cross-line bed",
       TYPEID_PO_GLOBAL_BETT,
       {"CPO_MASTERPO::Run", "ApTable_WriteInfoValuesToVariableIndex", "CheckNeighboursAndWriteToTable",
        "AddPickLevel"}},
      // The base-and-attachment twin writes no article-table values (its unit writes them before it) and places
      // itself in the row instead of handing over accessory packages.
      {"cross-line base-and-attachment cabinet",
       TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA,
       {"ApTable_WriteInfoValuesToVariableIndex", "CPO_GA_MASTERPO::Run", "CheckNeighboursAndWriteToTable"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene.recorder().Reset();
    // The guid is the case name, which is why the first recorded argument of
    // CheckNeighboursAndWriteToTable equals c.name.
    CPO_QX* master = Place(c.name, c.type);
    scene.mc().HostRun(master);

    EXPECT_EQ(CallsAmong(scene.recorder(), watched), c.calls);
    // DIV1 comes from the first ctp line of P1.
    EXPECT_EQ(master->F_GS(CTP_KESSA_PRODUKTSPARTE_ID_S), "DIV1");
    EXPECT_EQ(scene.recorder().CallsNamed("CheckNeighboursAndWriteToTable").at(0).args,
              (std::vector<std::string>{c.name, "false", "false"}));
    EXPECT_TRUE(scene.recorder().Diagnostics().empty());
  }
}

// The base-and-attachment twin sets its front-control features before its connection offsets, the plain cross-line
// base after them: a front-control lookup that fails stops the twin before its offsets and the plain base after.
TEST_F(FamilyBaseRun, CrossLineBasesSetFrontControlAndConnectionOffsetsInTheirOrder) {
  const struct {
    const char* name;
    long type;
    bool offsetsSet;
  } cases[] = {
      {"cross-line", TYPEID_PO_GLOBAL_KOMMODE, true},
      {"cross-line GA", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, false},
  };
  // The fault covers every case, so both bases fail at the front-control lookup. QX_CFT_CL then
  // shows whether the offsets had already been set.
  scene.faults().RaiseIn("BgApDataTableGetInfoValue");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene.recorder().Reset();
    CPO_QX* master = Place(c.name, c.type);
    master->F_SS(QX_CFT, "5_L");
    scene.mc().HostRun(master);

    EXPECT_EQ(master->FeatureExistsFeatureLocal(QX_CFT_CL), c.offsetsSet);
    // Neither master pass runs once the lookup has failed.
    EXPECT_TRUE(scene.recorder().CallsNamed("CPO_MASTERPO::Run").empty());
    EXPECT_TRUE(scene.recorder().CallsNamed("CPO_GA_MASTERPO::Run").empty());
    EXPECT_NE(OnlyDiagnostic(), nullptr);
  }
}

TEST_F(FamilyBaseRun, CrossLineMasterEndsWithPackagesAndThePreferredCombination) {
  // The bed sits in a group of class 30012 and is linked by guid to the plain-volume combination
  // "vz", which also belongs to program P1.
  CPO_QX* group = scene.PlaceNamed("vz-group", CLASS_30012);
  CPO_QX* combination = scene.PlaceNamed("vz", CLASS_PLAIN_VOLUME);
  combination->AddString(ATTR_PROGRAM_CODE, "P1", true);
  CPO_QX* bed = Place("bed", TYPEID_PO_GLOBAL_BETT, {1400, 2000, 900}, group);
  bed->AddString(ATTR_LINKED_GUID, "vz", true);
  bed->AddString(ATTR_PREFERRED_COMBINATION_ID, "VZ1", true);
  scene.mc().HostRun(bed);

  const auto& ap = scene.recorder().CallsNamed("ApTable_WriteInfoValuesToVariableIndex");
  ASSERT_EQ(ap.size(), 1u);
  EXPECT_EQ(ap[0].args, (std::vector<std::string>{"bed", "5", "2", "1"}));
  // Keys 12 and 40 come from the accessory-package line for system ART1 in the ctp table.
  EXPECT_TRUE(bed->IfIsKey(12));
  EXPECT_TRUE(bed->IfIsKey(40));
  EXPECT_EQ(bed->F_GL(FN_KESSA_ERSTES_LO_UNTER_VZ_L), 1);
  // The complete article number joins the model-number prefix VZM and the preferred combination
  // VZ1 with a dot.
  EXPECT_EQ(combination->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "VZM.VZ1");
  // The bed sets its property keys before the master pass, which sets them again after its pick levels.
  EXPECT_EQ(CallsAmong(scene.recorder(), {"AddPickLevel", "SetPropertyKeysViaAusfBit"}),
            (std::vector<std::string>{"SetPropertyKeysViaAusfBit", "AddPickLevel", "SetPropertyKeysViaAusfBit"}));
}

TEST_F(FamilyBaseRun, CrossLineMasterWithoutDivisionKeepsTheEarlierOne) {
  CPO_QX* master = Place("bed", TYPEID_PO_GLOBAL_BETT);
  // The test data has no tables for P0, so no division is found and the value set just below must
  // survive the run.
  master->AddString(ATTR_PROGRAM_CODE, "P0", true);
  master->F_SS(CTP_KESSA_PRODUKTSPARTE_ID_S, "EARLIER");
  scene.mc().HostRun(master);
  EXPECT_EQ(master->F_GS(CTP_KESSA_PRODUKTSPARTE_ID_S), "EARLIER");
}

TEST_F(FamilyBaseRun, AFailingStepIsReportedWithTheBaseFrame) {
  const struct {
    const char* name;
    long type;
    const char* failingCall;
    long line;
    long handler;
    const char* method;
  } cases[] = {
      {"cross-line", TYPEID_PO_GLOBAL_KOMMODE, "CheckNeighboursAndWriteToTable", 13, 51,
       "C_KESSA_MASTERPO_GLOBAL::Run"},
      {"cross-line GA", TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA, "CheckNeighboursAndWriteToTable", 14, 46,
       "C_KESSA_MASTERPO_GLOBAL_GA::Run"},
      {"KVT", TYPEID_DREHER, "FrontAnschlagWechselEinzelFront", 18, 49, "C_KESSA_MASTERPO_KVT::Run"},
      {"shelf", TYPEID_SCH_REGAL, "MakeSonderanfertigungAufpreise", 18, 178, "C_KESSA_MASTERPO_REGAL::Run"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene.recorder().Reset();
    // The hooks are cleared on each pass, so only that case's call fails; the recorder reset makes
    // OnlyDiagnostic see just this run.
    QxHostAnswers::Get().Reset();
    MakeHostCallFail(c.failingCall);
    CPO_QX* master = Place(c.name, c.type);
    scene.mc().HostRun(master);

    const QxDiagnostic* diagnostic = OnlyDiagnostic();
    ASSERT_NE(diagnostic, nullptr);
    EXPECT_EQ(diagnostic->line, c.line);
    EXPECT_EQ(diagnostic->handler, c.handler);
    EXPECT_EQ(diagnostic->method, c.method);
  }
  // The steps after the failing one did not run: no package keys, no attachment information.
  EXPECT_FALSE(scene.mc().SearchLObyGuid("cross-line")->IfIsKey(12));
  EXPECT_FALSE(scene.mc().SearchLObyGuid("KVT")->FeatureExistsFeatureLocal(FN_KESSA_TYP_NACHB_LKS_S));
}

TEST_F(FamilyBaseRun, KvtBaseSavesTheHingeSideDeterminesTheArticleAndDescribesItsRow) {
  CPO_QX* wardrobe = Place("w1", TYPEID_DREHER);
  // The run must copy this hinge side into ATTR_HINGE_SIDE_SAVED.
  wardrobe->AddString(ATTR_HINGE_SIDE, "L", true);
  scene.mc().HostRun(wardrobe);

  // The article-table values are written by the common master pass and again by the family pass.
  EXPECT_EQ(CallsAmong(scene.recorder(), {"CPO_MASTERPO::Run", "ApTable_WriteInfoValuesToVariableIndex",
                                          "FrontAnschlagWechselEinzelFront"}),
            (std::vector<std::string>{"CPO_MASTERPO::Run", "ApTable_WriteInfoValuesToVariableIndex",
                                      "ApTable_WriteInfoValuesToVariableIndex", "FrontAnschlagWechselEinzelFront"}));
  EXPECT_EQ(wardrobe->GetStringLocal(ATTR_HINGE_SIDE_SAVED, ""), "L");
  EXPECT_TRUE(wardrobe->FeatureExistsFeatureLocal(FN_KESSA_TYP_NACHB_LKS_S));
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(FamilyBaseRun, ModelLineWardrobeStandsOnTheFloorAndChecksNeighboursOnlyWhenAsked) {
  const struct {
    const char* name;
    std::optional<long> neighbourCheck;
    bool checked;
  } cases[] = {{"no check value", std::nullopt, false}, {"check 0", 0L, false}, {"check 1", 1L, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene.recorder().Reset();
    CPO_QX* wardrobe = Place(c.name, TYPEID_KE3W_SCHWEBER);
    // The wardrobe starts at Z 120, so a reset to 0 can be seen.
    wardrobe->SetPosZ(120.0);
    if (c.neighbourCheck) wardrobe->AddLong(ATTR_NEIGHBOUR_CHECK, *c.neighbourCheck, true);
    scene.mc().HostRun(wardrobe);

    EXPECT_EQ(wardrobe->GetPosZ(), 0.0);
    // Two article-table writes are expected whatever the check value.
    EXPECT_EQ(scene.recorder().CallsNamed("ApTable_WriteInfoValuesToVariableIndex").size(), 2u);
    EXPECT_EQ(scene.recorder().CallsNamed("CheckNeighboursAndWriteToTable").size(), c.checked ? 1u : 0u);
  }

  // The floor position holds also when the evaluation fails.
  scene.recorder().Reset();
  MakeHostCallFail("CheckNeighboursAndWriteToTable");
  CPO_QX* failing = Place("failing", TYPEID_KE3W_SCHWEBER);
  // Z starts at 50 here, and the wardrobe must still end at 0 although the neighbour check throws.
  failing->SetPosZ(50.0);
  failing->AddLong(ATTR_NEIGHBOUR_CHECK, 1, true);
  scene.mc().HostRun(failing);
  EXPECT_EQ(failing->GetPosZ(), 0.0);
  const QxDiagnostic* diagnostic = OnlyDiagnostic();
  ASSERT_NE(diagnostic, nullptr);
  EXPECT_EQ(diagnostic->line, 26);
  EXPECT_EQ(diagnostic->handler, 53);
  EXPECT_EQ(diagnostic->method, "C_KESSA_MASTERPO_QOLB_SCHRANK::Run");
}

class ShelfRun : public FamilyBaseRun {
 protected:
  // The arguments of the one custom-make pricing call of the last run.
  std::vector<std::string> PricingArgs() const {
    // A pricing call made twice gives an empty result, so the comparison fails.
    const auto calls = QxRecorder::Get().CallsNamed("MakeSonderanfertigungAufpreise");
    return calls.size() == 1 ? calls[0].args : std::vector<std::string>{};
  }
};

TEST_F(ShelfRun, PricesTheCustomMakeBySizeClassMaximumWidthAndHeightUnderTheSlope) {
  // Roof heights 31002 = 300 and 31003 = 500 on a 2000 high shelf; maxima 10506/10508/10510 = 900/700/2400.
  const struct {
    const char* name;
    double width;
    long roofType;
    long lowPoint;
    const char* sizeClass;
    const char* height;
  } cases[] = {
      {"width 525", 525.0, 0, 0, "S", "2000"},   {"width 525.5", 525.5, 0, 0, "B", "2000"},
      {"slope left", 800.0, 1, 8, "B", "1500"},  {"slope back", 800.0, 1, 4, "B", "1700"},
      {"slope right", 800.0, 1, 2, "B", "1700"}, {"roof type 2", 800.0, 2, 8, "B", "2000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene.recorder().Reset();
    CPO_QX* shelf = Place(c.name, TYPEID_SCH_REGAL, {c.width, 400, 2000});
    shelf->AddLong(ATTR_ROOF_31000, c.roofType, true);
    shelf->AddLong(ATTR_ROOF_31001, c.lowPoint, true);
    shelf->AddDouble(ATTR_ROOF_31002, 300.0, true);
    shelf->AddDouble(ATTR_ROOF_31003, 500.0, true);
    shelf->AddDouble(ATTR_DIM_X_MAX, 900.0, true);
    shelf->AddDouble(ATTR_DIM_Y_MAX, 700.0, true);
    shelf->AddDouble(ATTR_DIM_Z_MAX, 2400.0, true);
    scene.mc().HostRun(shelf);

    // Only the name, size class and height change between cases; the other arguments are fixed.
    EXPECT_EQ(PricingArgs(),
              (std::vector<std::string>{c.name, "", c.sizeClass, "0", "C_KESSA_MASTERPO_REGAL::Run", "147", "900",
                                        "400", c.height, "900", "700", "2400", "", "", "null", "1"}));
  }
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(ShelfRun, WritesItsPermissionsAndTestsTheWidenedTopAgainstTheRoof) {
  CPO_QX* shelf = Place("s1", TYPEID_SCH_REGAL, {800, 400, 2000});
  shelf->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "QAGE_R");
  shelf->AddDouble(ATTR_DOUBLE_10587, 1800.0, true);
  shelf->AddDouble(ATTR_DOUBLE_31020, 5.0, true);
  shelf->AddDouble(ATTR_DOUBLE_31021, 7.0, true);
  scene.mc().HostRun(shelf);

  // Bitcode 6 comes from the custom-make line of P1's ctp table.
  EXPECT_EQ(shelf->GetLongLocal(ATTR_CUSTOM_MAKE_BITCODE, 0), 6);
  EXPECT_EQ(shelf->GetStringLocal(ATTR_CONSTRUCTION_TYPE, ""), "QAGE_R");
  EXPECT_EQ(scene.recorder().CallsNamed("SetRoofDistancePerpendicularToSideAndBack").at(0).args,
            (std::vector<std::string>{"s1", "0", "0", "", "-1", "false"}));
  const auto roof = scene.recorder().CallsNamed("RoofWithRoofIntersection_SeitlichHinten");
  ASSERT_EQ(roof.size(), 1u);
  const std::vector<std::string>& args = roof[0].args;
  ASSERT_EQ(args.size(), 14u);
  // Top left front, top right front and top left back, widened by the middle side (19) at the height 10587.
  EXPECT_EQ(args[1], "-19,0,1800");
  // The 800 wide shelf is widened by 19 on each side: 800 + 19 = 819 on the right and −19 on the
  // left, at depth 0 and 400.
  EXPECT_EQ(args[2], "819,0,1800");
  EXPECT_EQ(args[3], "-19,400,1800");
  // 5 and 7 are the values of attributes 31020 and 31021.
  EXPECT_EQ(std::vector<std::string>(args.begin() + 5, args.end()),
            (std::vector<std::string>{"5", "7", "3", "false", "0", "0", "", "0", "0"}));
}

TEST_F(ShelfRun, KeepsTheFirstMaximumHeightAndMarksASteepRoof) {
  CPO_QX* shelf = Place("s1", TYPEID_SCH_REGAL, {800, 400, 2000});
  shelf->AddDouble(ATTR_DIM_Z_MAX, 2400.0, true);
  // The host is made to answer that the roof intersects and to give 70.5 as the fourth roof value.
  // The shelf must then place a marker child under the guid "s1/16.23" whose message is "18".
  QxHostAnswers::Get().Set("RoofWithRoofIntersection_SeitlichHinten", true);
  QxHostAnswers::Get().SetValues("GetRoofValuesBasedOnRoofType",
                                 {QxValue(0.0), QxValue(0.0), QxValue(0.0), QxValue(70.5)});
  scene.mc().HostRun(shelf);
  EXPECT_EQ(shelf->F_GD(FN_KESSA_DIMZ_MAX_ORGI_D), 2400.0);
  const CPO_QX* marker = scene.mc().SearchLObyGuid("s1/16.23");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "18");

  // A second run with the maximum raised to 2600 still keeps 2400, so the first maximum height
  // stays stored.
  shelf->AddDouble(ATTR_DIM_Z_MAX, 2600.0, true);
  scene.mc().HostRun(shelf);
  EXPECT_EQ(shelf->F_GD(FN_KESSA_DIMZ_MAX_ORGI_D), 2400.0);
}

}  // namespace

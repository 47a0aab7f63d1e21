// Custom-make surcharges of the cross-line cabinet types: carcass and front surcharges for shortened sizes and roof
// bevels, the deviation features, the type key and door count, and the red boxes of bevels that cannot be built.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/core/CSearchLOList.h"

namespace {

// Program P1's tables. Every order line's article is N9, the value of the model-number row,
// followed by a dot and the value of a constant. For example, KUERZUNG_DX_T for division DIV holds
// CDX, so a narrower cabinet of type key T orders "N9.CDX". The type key comes from the ap row:
// article A1 gives T and AW gives TW. Division DIV2 holds only the DZ carcass constant and the
// top-shelf limit, which the test without constants relies on.
const std::map<std::string, KessaTables> kData = {
    {"P1",
     {{"P1-q-modellnr", "N9~SONDERANFERTIGUNG\n"},
      {"P1-ap", "A1~FN_KESSA_SOANF_GLOBAL_TYP_S~T\nAW~FN_KESSA_SOANF_GLOBAL_TYP_S~TW\n"},
      {"P1-ctp",
       "*~CTP_KESSA_INFOKONSTANTE_S~KUERZUNG_DX_T~DIV~CDX\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~KUERZUNG_DY_T~DIV~CDY\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~KUERZUNG_DZ_T~DIV~CDZ\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~ABSCHRAEGUNG_SEITLICH_T~DIV~CAS\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~ABSCHRAEGUNG_HINTEN_T~DIV~CAH\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~KUERZUNG_DX_~DIV~FDX\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~KUERZUNG_DX_SPIEGEL_GLAS~DIV~FDXG\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~KUERZUNG_DZ_~DIV~FDZ\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~ABSCHRAEGUNG_~DIV~FAS\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~OBERBODENFARBE_AUSTAUSCH~DIV~OBT\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~OBERBODENFARBE_AUSTAUSCH_GRENZWERT~DIV~1800\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~KUERZUNG_DZ_T~DIV2~CDZ\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~OBERBODENFARBE_AUSTAUSCH_GRENZWERT~DIV2~1800\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~WINKELAUSSCHNITT_TW~DIV~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~KUERZUNG_DX_DREHTUER_2TRG~DIV~D2\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~ABSCHRAEGUNG_SEITLICH_DREHTUER_2TRG~DIV~S2\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~KUERZUNG_DX_DREHTUER_CFT1_2TRG~DIV~D2C1\n"}}},
};

// The eight features this file checks. Each case in the first test sets all of them to 1
// beforehand, so an expected set names exactly those the evaluation leaves at 1, and every other
// one must have been changed.
const char* const kDeviationFeatures[] = {
    FN_KESSA_SOANF_GLOBAL_KUERZUNG_DX_L,
    FN_KESSA_SOANF_GLOBAL_KUERZUNG_DY_L,
    FN_KESSA_SOANF_GLOBAL_KUERZUNG_DZ_L,
    FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_SEITLICH_L,
    FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_HINTEN_L,
    FN_KESSA_SOANF_GLOBAL_FRONT_DX_L,
    FN_KESSA_SOANF_GLOBAL_FRONT_DZ_L,
    FN_KESSA_SOANF_GLOBAL_FRONT_ABSCHRAEGUNG_SEITLICH_L,
};

// The second argument of F_GL is the value read when the feature is absent. An absent feature
// reads as 0 here and is left out of the set.
std::set<std::string> DeviationFeatures(const CPO_QX* cabinet) {
  std::set<std::string> set;
  for (const char* feature : kDeviationFeatures) {
    if (cabinet->F_GL(feature, 0, 0, false, false) == 1) set.insert(feature);
  }
  return set;
}

class CustomMakes : public ::testing::Test {
 protected:
  // Stops the test when the tables failed to load and prints the first error. The library is
  // registered on the scene's host before the test body places any cabinet.
  void SetUp() override {
    ASSERT_TRUE(data.errors().empty()) << data.errors().front();
    RegisterKessaLibrary(scene.mc());
  }

  // A cabinet of the division "DIV" whose maximum size is 1000 x 600 x 2200.
  CPO_QX* Cabinet(long type, const std::string& article, QxPoint dim) {
    // A plain volume is placed under the "_global" library and every other type under "kessa". The
    // cabinet has no parent and keeps the default position.
    CPO_QX* cabinet = scene.Place(type, type == CLASS_PLAIN_VOLUME ? "_global" : "kessa", nullptr, dim);
    cabinet->AddString(ATTR_PROGRAM_CODE, "P1", true);
    cabinet->AddString(ATTR_ARTICLE_NO, article, true);
    // The division picks which ctp rows apply: DIV holds every constant, and DIV2 is set only by
    // the test without constants.
    cabinet->F_SS(CTP_KESSA_PRODUKTSPARTE_ID_S, "DIV");
    // The deviations are measured against these maximums. A width of 900 against 1000 counts as
    // narrower, a depth of 500 against 600 as shallower, and a height of 2000 against 2200 as
    // lower.
    cabinet->AddDouble(ATTR_DIM_X_MAX, 1000, true);
    cabinet->AddDouble(ATTR_DIM_Y_MAX, 600, true);
    cabinet->AddDouble(ATTR_DIM_Z_MAX, 2200, true);
    return cabinet;
  }

  // Places count plain volumes of 500 x 20 x 2000 under the cabinet, each carrying kind as a key.
  // The door-counting tests rely on these being counted as doors.
  void Doors(CPO_QX* cabinet, long kind, int count) {
    for (int i = 0; i < count; ++i) scene.Place(CLASS_PLAIN_VOLUME, "_global", cabinet, {500, 20, 2000})->AddKey(kind);
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(CustomMakes, EachDeviationAndBevelOrdersItsSurchargesAndSetsItsFeatures) {
  // frontFamily defaults to "", so only the glass cases give it. redBoxes is compared as an
  // ordered vector, while positions and features are compared as sets.
  struct Case {
    const char* name;
    QxPoint dim;
    long doors;
    const char* formType;
    long roofType;
    long lowPoint;
    std::set<KessaPosition> positions;
    std::set<std::string> features;
    std::vector<std::string> redBoxes;
    const char* frontFamily = "";
  };
  // Traced examples. Narrower with two doors orders N9.CDX once and N9.FDX twice, one per door.
  // With no door, the FDX line stays at quantity 0 and the front feature is not left set. Corner
  // form 1 orders the width surcharges but sets the depth feature. A side slope with two doors
  // sets no front-bevel feature and raises "doppeltuerAbschraegung". Roof type 3 orders nothing.
  const Case cases[] = {
      {"at its maximum size", {1000, 600, 2200}, 2, "", 0, 0, {}, {}, {}},
      {"narrower with two doors",
       {900, 600, 2200},
       2,
       "",
       0,
       0,
       {{"7788.1", "N9.CDX", 1}, {"140824.1528", "N9.FDX", 2}},
       {FN_KESSA_SOANF_GLOBAL_KUERZUNG_DX_L, FN_KESSA_SOANF_GLOBAL_FRONT_DX_L},
       {}},
      {"narrower with glass fronts",
       {900, 600, 2200},
       2,
       "",
       0,
       0,
       {{"7788.1", "N9.CDX", 1}, {"140824.1528", "N9.FDXG", 2}},
       {FN_KESSA_SOANF_GLOBAL_KUERZUNG_DX_L, FN_KESSA_SOANF_GLOBAL_FRONT_DX_L},
       {},
       "_Glasverbund"},
      {"narrower with a family that only begins like glass",
       {900, 600, 2200},
       2,
       "",
       0,
       0,
       {{"7788.1", "N9.CDX", 1}, {"140824.1528", "N9.FDX", 2}},
       {FN_KESSA_SOANF_GLOBAL_KUERZUNG_DX_L, FN_KESSA_SOANF_GLOBAL_FRONT_DX_L},
       {},
       "_GlasverbundX"},
      // The front surcharge is still an order line when no door was counted.
      {"narrower without doors",
       {900, 600, 2200},
       0,
       "",
       0,
       0,
       {{"7788.1", "N9.CDX", 1}, {"140824.1528", "N9.FDX", 0}},
       {FN_KESSA_SOANF_GLOBAL_KUERZUNG_DX_L},
       {}},
      {"narrower corner form 1",
       {900, 600, 2200},
       2,
       "1",
       0,
       0,
       {{"7788.1", "N9.CDX", 1}, {"140824.1528", "N9.FDX", 2}},
       {FN_KESSA_SOANF_GLOBAL_KUERZUNG_DY_L},
       {}},
      {"shallower",
       {1000, 500, 2200},
       2,
       "",
       0,
       0,
       {{"7788.2", "N9.CDY", 1}},
       {FN_KESSA_SOANF_GLOBAL_KUERZUNG_DY_L},
       {}},
      {"lower",
       {1000, 600, 2000},
       2,
       "",
       0,
       0,
       {{"7788.3", "N9.CDZ", 1}, {"140824.1428", "N9.FDZ", 2}},
       {FN_KESSA_SOANF_GLOBAL_KUERZUNG_DZ_L, FN_KESSA_SOANF_GLOBAL_FRONT_DZ_L},
       {}},
      {"lower than the top-shelf limit",
       {1000, 600, 1800},
       1,
       "",
       0,
       0,
       {{"7788.3", "N9.CDZ", 1}, {"140824.1428", "N9.FDZ", 1}, {"1709.1447", "N9.OBT", 1}},
       {FN_KESSA_SOANF_GLOBAL_KUERZUNG_DZ_L, FN_KESSA_SOANF_GLOBAL_FRONT_DZ_L},
       {}},
      {"side slope with one door",
       {1000, 600, 2200},
       1,
       "",
       2,
       8,
       {{"7788.4", "N9.CAS", 1}, {"140824.1515", "N9.FAS", 1}},
       {FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_SEITLICH_L, FN_KESSA_SOANF_GLOBAL_FRONT_ABSCHRAEGUNG_SEITLICH_L},
       {}},
      {"side slope with two doors",
       {1000, 600, 2200},
       2,
       "",
       1,
       2,
       {{"7788.4", "N9.CAS", 1}, {"140824.1515", "N9.FAS", 1}},
       {FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_SEITLICH_L},
       {"doppeltuerAbschraegung"}},
      {"lower under a side slope",
       {1000, 600, 1700},
       1,
       "",
       2,
       8,
       {{"7788.3", "N9.CDZ", 1}, {"140824.1428", "N9.FDZ", 1}, {"7788.4", "N9.CAS", 1}, {"140824.1515", "N9.FAS", 1}},
       {FN_KESSA_SOANF_GLOBAL_KUERZUNG_DZ_L, FN_KESSA_SOANF_GLOBAL_FRONT_DZ_L,
        FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_SEITLICH_L, FN_KESSA_SOANF_GLOBAL_FRONT_ABSCHRAEGUNG_SEITLICH_L},
       {}},
      {"back slope of roof type 1",
       {1000, 600, 2200},
       1,
       "",
       1,
       4,
       {{"7788.5", "N9.CAH", 1}},
       {FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_HINTEN_L},
       {"soanfruecksrestmass"}},
      {"back slope of roof type 1 on a corner form",
       {1000, 600, 2200},
       1,
       "2",
       1,
       4,
       {{"7788.5", "N9.CAH", 1}},
       {FN_KESSA_SOANF_GLOBAL_ABSCHRAEGUNG_HINTEN_L},
       {}},
      {"roof type 3 falling left", {1000, 600, 2200}, 1, "", 3, 8, {}, {}, {}},
  };
  // Each case places a new cabinet in the same scene; cabinets from earlier cases stay but are not
  // evaluated again.
  for (const Case& c : cases) {
    CPO_QX* cabinet = Cabinet(CLASS_PLAIN_VOLUME, "A1", c.dim);
    cabinet->F_SS(QX_CFT, c.formType);
    cabinet->F_SS(FN_KESSA_FRONT_AUSFFAM_S, c.frontFamily);
    cabinet->F_SL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, c.doors);
    cabinet->AddLong(ATTR_ROOF_31000, c.roofType, true);
    cabinet->AddLong(ATTR_ROOF_31001, c.lowPoint, true);
    // Presets every deviation feature to 1, so a feature that stays 0 in the expectation was reset
    // by the evaluation itself.
    for (const char* feature : kDeviationFeatures) cabinet->F_SL(feature, 1);

    // Called directly on the cabinet rather than through an evaluation of the host.
    GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(cabinet);

    EXPECT_EQ(KessaPositions(cabinet), c.positions) << c.name;
    EXPECT_EQ(DeviationFeatures(cabinet), c.features) << c.name;
    EXPECT_EQ(cabinet->RedBoxes(), c.redBoxes) << c.name;
    // The type key is "T" in every case, from the ap row of article A1, whatever the size or roof.
    EXPECT_EQ(cabinet->F_GS(FN_KESSA_SOANF_GLOBAL_TYP_S, "", 0, false, false), "T") << c.name;
    // Reads with a default of -1, so the check also fails if the preset door count were removed
    // rather than kept.
    EXPECT_EQ(cabinet->F_GL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, -1, 0, false, false), c.doors) << c.name;
  }
}

// A surcharge whose constant is missing is not ordered, except the top-shelf colour exchange, which is ordered
// whenever the cabinet is low enough.
TEST_F(CustomMakes, OnlyTheTopShelfExchangeIsOrderedWithoutItsConstant) {
  // A height of 1800 equals the limit of 1800, and the top-shelf exchange is still ordered, just
  // as in the case "lower than the top-shelf limit". The limit is therefore inclusive, whereas
  // 2000 in the case "lower" orders none.
  CPO_QX* cabinet = Cabinet(CLASS_PLAIN_VOLUME, "A1", {1000, 600, 1800});
  // Under DIV2 the front DZ constant is missing, so no FDZ line appears. The top-shelf constant is
  // missing as well, and its line is still ordered with the empty value, giving "N9.".
  cabinet->F_SS(CTP_KESSA_PRODUKTSPARTE_ID_S, "DIV2");
  cabinet->F_SL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, 2);
  GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(cabinet);
  EXPECT_EQ(KessaPositions(cabinet), (std::set<KessaPosition>{{"7788.3", "N9.CDZ", 1}, {"1709.1447", "N9.", 1}}));
  // The exchange also sets the top-shelf suffix feature.
  EXPECT_EQ(cabinet->F_GS(FN_KESSA_SOANF_GLOBAL_OBERBODENSUFFIX_S, "", 0, false, false), "_BODENTAUSCH");
}

// On a 2200-high cabinet under roof type 2 with low point 4, a slope height of 2080 raises the red
// box and 2070 does not.
TEST_F(CustomMakes, UnderARoofOfType2TheBackBevelNeedsItsRestHeight) {
  for (const auto& [slopeHeight, redBox] : {std::pair{2080.0, true}, std::pair{2070.0, false}}) {
    CPO_QX* cabinet = Cabinet(CLASS_PLAIN_VOLUME, "A1", {1000, 600, 2200});
    cabinet->AddLong(ATTR_ROOF_31000, 2, true);
    cabinet->AddLong(ATTR_ROOF_31001, 4, true);
    cabinet->AddDouble(ATTR_ROOF_31002, slopeHeight, true);

    GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(cabinet);

    // Only the red boxes are checked here.
    EXPECT_EQ(cabinet->RedBoxes(),
              redBox ? std::vector<std::string>{"soanfruecksrestmass"} : std::vector<std::string>{})
        << slopeHeight;
  }
}

// Roof type 2 with low point 2 and slope height 400. A combination front 1900 high raises
// "kombifrontAbschraegung", and one 1700 high does not.
TEST_F(CustomMakes, ACombinationFrontReachingAboveTheSlopeCannotBeBevelled) {
  for (const auto& [frontHeight, redBox] : {std::pair{1900.0, true}, std::pair{1700.0, false}}) {
    CPO_QX* cabinet = Cabinet(CLASS_PLAIN_VOLUME, "A1", {1000, 600, 2200});
    cabinet->AddLong(ATTR_ROOF_31000, 2, true);
    cabinet->AddLong(ATTR_ROOF_31001, 2, true);
    cabinet->AddDouble(ATTR_ROOF_31002, 400, true);
    // Only a child carrying the combination-front key is compared; its height is the third
    // dimension given here.
    CPO_QX* front = scene.Place(CLASS_PLAIN_VOLUME, "_global", cabinet, {1000, 20, frontHeight});
    front->AddKey(TYPEID_JT_GLOBAL_GA_KOMBIFRONT);

    GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(cabinet);

    EXPECT_EQ(cabinet->RedBoxes(),
              redBox ? std::vector<std::string>{"kombifrontAbschraegung"} : std::vector<std::string>{})
        << frontHeight;
  }
}

TEST_F(CustomMakes, WithoutTypeKeyOrNeutralModelNothingIsPriced) {
  // Article NONE has no ap row, so the cabinet gets no type key. Despite the smaller size, nothing
  // is ordered and the type key feature is not created on the cabinet.
  CPO_QX* untyped = Cabinet(CLASS_PLAIN_VOLUME, "NONE", {900, 600, 2000});
  untyped->F_SL(FN_KESSA_SOANF_GLOBAL_KUERZUNG_DZ_L, 1);
  GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(untyped);
  EXPECT_TRUE(KessaPositions(untyped).empty());
  EXPECT_FALSE(untyped->FeatureExistsFeatureLocal(FN_KESSA_SOANF_GLOBAL_TYP_S));
  // The features of the last complete evaluation stay.
  EXPECT_EQ(untyped->F_GL(FN_KESSA_SOANF_GLOBAL_KUERZUNG_DZ_L, 0, 0, false, false), 1);

  // Article A1 is known, but program P2 has no tables loaded, so no order line results.
  CPO_QX* otherProgram = Cabinet(CLASS_PLAIN_VOLUME, "A1", {900, 600, 2000});
  otherProgram->AddString(ATTR_PROGRAM_CODE, "P2", true);
  GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(otherProgram);
  EXPECT_TRUE(KessaPositions(otherProgram).empty());
}

TEST_F(CustomMakes, AnAngledCutOutStartsTheNotchesAlsoAtFullSize) {
  // Article AW has type key TW, and DIV's WINKELAUSSCHNITT_TW constant is 1. At full size no
  // surcharge is ordered, yet two objects with the notch key are found from the cabinet.
  CPO_QX* cabinet = Cabinet(TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "AW", {1000, 600, 2200});
  GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(cabinet);
  EXPECT_TRUE(KessaPositions(cabinet).empty());
  CSearchLOList notches;
  EXPECT_EQ(notches.SearchKey(cabinet, TYPEID_SCH_DF_BG_AUSKLINKUNG, 16), 2);
}

TEST_F(CustomMakes, TheHingedDoorCountIsKeptOnceAboveZero) {
  // With an empty article, the type key is built from the cabinet type and the counted doors. Two
  // doors give DREHTUER_2TRG, so the width constant KUERZUNG_DX_DREHTUER_2TRG yields "N9.D2". The
  // front line keeps FDX with one unit per door.
  CPO_QX* cabinet = Cabinet(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "", {900, 600, 2200});
  Doors(cabinet, TYPEID_JT_DREHTUER_FRONT_CONTROLLER, 2);
  GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(cabinet);
  EXPECT_EQ(cabinet->F_GS(FN_KESSA_SOANF_GLOBAL_TYP_S, "", 0, false, false), "DREHTUER_2TRG");
  EXPECT_EQ(KessaPositions(cabinet), (std::set<KessaPosition>{{"7788.1", "N9.D2", 1}, {"140824.1528", "N9.FDX", 2}}));

  // Once counted, the doors are not counted again.
  Doors(cabinet, TYPEID_JT_DREHTUER_FRONT_CONTROLLER, 1);
  // A third door added after the first count changes neither the type key nor the stored count of
  // 2.
  GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(cabinet);
  EXPECT_EQ(cabinet->F_GS(FN_KESSA_SOANF_GLOBAL_TYP_S, "", 0, false, false), "DREHTUER_2TRG");
  EXPECT_EQ(cabinet->F_GL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, 0, 0, false, false), 2);

  // A count of 0 is counted again on the next pass.
  CPO_QX* empty = Cabinet(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "", {900, 600, 2200});
  // A cabinet with no doors stores 0, and the default of -1 shows that the count is present.
  // Because 0 is counted again, the two doors added next lead to DREHTUER_2TRG.
  GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(empty);
  EXPECT_EQ(empty->F_GL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, -1, 0, false, false), 0);
  Doors(empty, TYPEID_JT_DREHTUER_FRONT_CONTROLLER, 2);
  GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(empty);
  EXPECT_EQ(empty->F_GS(FN_KESSA_SOANF_GLOBAL_TYP_S, "", 0, false, false), "DREHTUER_2TRG");

  CPO_QX* corner = Cabinet(TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "", {900, 600, 2200});
  corner->F_SS(QX_CFT, "1");
  Doors(corner, TYPEID_JT_DREHTUER_FRONT_CONTROLLER, 2);
  // Corner form 1 adds CFT1 to the key, which selects the constant KUERZUNG_DX_DREHTUER_CFT1_2TRG.
  GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(corner);
  EXPECT_EQ(corner->F_GS(FN_KESSA_SOANF_GLOBAL_TYP_S, "", 0, false, false), "DREHTUER_CFT1_2TRG");
}

// A two-door custom make whose door count comes with its feature and no door object below it: the count survives
// every pass, so its surcharges and its red box stay.
TEST_F(CustomMakes, ADoorCountFromTheFeatureServesEveryPassOfTheCabinet) {
  // 800 wide against a maximum of 1000, with two doors given only by the feature and roof type 1
  // with low point 8. The width constant then gives D2 and the side-bevel constant S2.
  CPO_QX* cabinet = Cabinet(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "", {800, 600, 2200});
  cabinet->AddDouble(ATTR_DIM_X_MAX, 1000, true);
  cabinet->F_SL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, 2);
  cabinet->AddLong(ATTR_ROOF_31000, 1, true);
  cabinet->AddLong(ATTR_ROOF_31001, 8, true);

  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    // Runs the host's full evaluation twice instead of calling the method directly; the second
    // pass must give the same result as the first.
    scene.mc().Evaluate();
    EXPECT_EQ(cabinet->F_GS(FN_KESSA_SOANF_GLOBAL_TYP_S, "", 0, false, false), "DREHTUER_2TRG");
    EXPECT_EQ(KessaPositions(cabinet), (std::set<KessaPosition>{{"7788.1", "N9.D2", 1},
                                                                {"140824.1528", "N9.FDX", 2},
                                                                {"7788.4", "N9.S2", 1},
                                                                {"140824.1515", "N9.FAS", 1}}));
    EXPECT_EQ(cabinet->RedBoxes(), std::vector<std::string>{"doppeltuerAbschraegung"});
  }
  // Neither pass may leave a host diagnostic.
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(CustomMakes, SlidingDoorWardrobesCountTheirFrontsInTurn) {
  struct Case {
    long type;
    long frontKind;
    const char* typeKey;
  };
  // Both front kinds of the sliding-door wardrobe are counted and give type key SCHWEBETUER. The
  // two other types count their three fronts too but get an empty type key.
  const Case cases[] = {
      {TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, TYPEID_JT_SCHWEBETUER_FRONT_CONTROLLER, "SCHWEBETUER"},
      {TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, TYPEID_JT_PAVISK_SCHWEBETUERFRONT, "SCHWEBETUER"},
      {TYPEID_BLONT_SCHWEBER, TYPEID_FENNIK_SCHWEBERFRONT, ""},
      {TYPEID_QOLB_SCHWEBER, TYPEID_JT_SCHWEBETUER_FRONT_CONTROLLER, ""},
  };
  for (const Case& c : cases) {
    CPO_QX* wardrobe = Cabinet(c.type, "", {900, 600, 2200});
    Doors(wardrobe, c.frontKind, 3);
    GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(wardrobe);
    EXPECT_EQ(wardrobe->F_GL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, -1, 0, false, false), 3) << c.type;
    EXPECT_EQ(wardrobe->F_GS(FN_KESSA_SOANF_GLOBAL_TYP_S, "", 0, false, false), c.typeKey) << c.type;
  }
}

}  // namespace

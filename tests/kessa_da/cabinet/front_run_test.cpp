// The cabinet-system fronts: finish family, custom makes of mirror and glass fronts, shortening surcharges, the
// cabinet's front sequence, the width check and the body's graphic name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaSchFront.h"
#include "qx/diag/QxRecorder.h"

namespace {

KessaTables FrontTables(const std::string& program) {
  return {
      {program + "-ctp",
       "*~CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S~SYSTEM~~SA47\n"
       "*~CTP_KESSA_KUERZUNG_FRONTKUERZUNG_AUFPREIS_S~dekor~DZ~9K10\n"
       "*~CTP_KESSA_KUERZUNG_FRONTKUERZUNG_AUFPREIS_S~dekor~SCHRAEGE~9K20\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~SCHRANK_FRONT~~501\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~S3~FRONTSEQUENZ_KOMPLETT~eiche#-#weiss\n"},
      {program + "-ausfuehrungen", "501~4700501\n"},
      {program + "-progproperties",
       "4700501~weiss~Weiss~~~~dekor~~~~~dekor\n"
       "4700501~eiche~Eiche~~~~holz~~~~~holzoberflaeche\n"
       "4700501~spiegel~Spiegel~~~~spiegel\n"
       "4700501~glas_klar~Klarglas~~~~glas\n"},
      {program + "-q-breitenkFronten", "0~weiss\n"},
  };
}

class FrontRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Table errors are checked before the library is registered, so a broken table fails every
    // test here before any run.
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
  }

  // The maximum x and z dimensions are set to the starting size. A later SetDim below them, such
  // as 800x1800 against 900x2000, makes the cabinet a shortened one. The cabinet's own finish
  // under 4700501 starts as "weiss".
  CPO_QX* Cabinet(const std::string& program = "WK47", const std::string& article = "S3",
                  QxPoint dim = {900, 600, 2000}) {
    CPO_QX* cabinet = scene.PlaceNamed("c", TYPEID_SCHRANK, "kessa", nullptr, dim);
    cabinet->AddString(ATTR_PROGRAM_CODE, program, true);
    cabinet->AddString(ATTR_ARTICLE_NO, article, true);
    cabinet->AddDouble(ATTR_DIM_X_MAX, dim.x, true);
    cabinet->AddDouble(ATTR_DIM_Z_MAX, dim.z, true);
    cabinet->AddString(4700501, "weiss", true);
    return cabinet;
  }

  CPO_QX* Front(CPO_QX* cabinet, const std::string& id, long type = TYPEID_SCH_FRONT_DT) {
    // Each front is a 450x20x2000 child of the cabinet. The base graphic it gets here is what
    // Graphic compares against after a run.
    CPO_QX* front = scene.PlaceNamed(id, type, "kessa", cabinet, {450, 20, 2000});
    front->AddString(ATTR_STRING_14099, "front_tuer_1", true);
    return front;
  }

  // A single host run. Some tests call it repeatedly because the front's result depends on how
  // many runs it has had.
  void Run(CPO_QX* object) { scene.mc().HostRun(object); }

  static std::string Graphic(const CPO_QX* front) {
    const CPO_QX* body = KessaChild(front, "10.0");
    return body == nullptr ? "<none>" : body->GetStringLocal(ATTR_GRAPHIC_NAME, "");
  }

  QxTestScene scene;
  KessaTestData data{{{"WK47", FrontTables("WK47")}, {"WK50", FrontTables("WK50")}}};
};

TEST_F(FrontRun, HingedFrontCarriesTheVisibilityListKeyAndTheFtFrontDoesNot) {
  CPO_QX* cabinet = Cabinet();
  EXPECT_TRUE(Front(cabinet, "dt")->IfIsKey(KEY_VIS_LIST_MEMBER));
  EXPECT_FALSE(Front(cabinet, "ft", TYPEID_SCH_FRONT_FT)->IfIsKey(KEY_VIS_LIST_MEMBER));
}

TEST_F(FrontRun, FrontSequenceSetsTheFinishOnlyWhenItNamesEveryHingedFront) {
  CPO_QX* cabinet = Cabinet();
  CPO_QX* a = Front(cabinet, "a");
  CPO_QX* b = Front(cabinet, "b");
  b->AddString(4700501, "glas_klar", true);
  Run(a);
  Run(b);
  // With only two hinged fronts for the three sequence entries, the sequence is not applied, so a
  // gets no local finish.
  EXPECT_FALSE(a->ExistsStringLocal(4700501)) << "two fronts for a sequence of three";

  CPO_QX* c = Front(cabinet, "c");
  for (CPO_QX* front : {a, b, c}) Run(front);
  EXPECT_EQ(a->GetStringLocal(4700501, ""), "eiche");
  // The surface comes from the last column of the "eiche" properties row.
  EXPECT_EQ(a->F_GS(FN_KESSA_FRONTOBERFLAECHE_S, ""), "holzoberflaeche");
  EXPECT_EQ(b->GetStringLocal(4700501, ""), "glas_klar");
  EXPECT_EQ(c->GetStringLocal(4700501, ""), "weiss");
}

TEST_F(FrontRun, MirrorFrontOfWk50WaitsForItsInitialHeight) {
  CPO_QX* cabinet = Cabinet("WK50");
  cabinet->AddString(4700501, "spiegel", true);
  CPO_QX* front = Front(cabinet, "f");
  // Through three runs the mirror front stores no initial height and makes no custom-make
  // surcharge call. The fourth run stores the front's 2000 height and makes the call once.
  for (int run = 0; run < 3; ++run) Run(front);
  EXPECT_FALSE(front->ExistsDoubleLocal(ATTR_FRONT_INITIAL_HEIGHT));
  EXPECT_TRUE(QxRecorder::Get().CallsNamed("MakeSonderanfertigungAufpreise").empty());

  Run(front);
  EXPECT_DOUBLE_EQ(front->GetDoubleLocal(ATTR_FRONT_INITIAL_HEIGHT, 0.0), 2000.0);
  EXPECT_EQ(QxRecorder::Get().CallsNamed("MakeSonderanfertigungAufpreise").size(), 1u);
}

TEST_F(FrontRun, ObliquelyCutCabinetGetsOnlyTheSlopeSurcharge) {
  CPO_QX* cabinet = Cabinet("WK47", "S3", {900, 600, 2000});
  // The cabinet is shrunk in both width and height. While the slope feature is set, only child
  // 74344.300 appears. Once the feature is removed, the two 74345 children appear instead.
  cabinet->SetDim({800, 600, 1800});
  cabinet->F_SD(FN_KESSA_ABSCHR_FRONTAUFPR_D, 1.0);
  CPO_QX* front = Front(cabinet, "f");
  front->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, "dekor");
  Run(front);
  EXPECT_NE(KessaChild(front, "74344.300"), nullptr);
  EXPECT_EQ(KessaChild(front, "74345.300"), nullptr);
  EXPECT_EQ(KessaChild(front, "74345.310"), nullptr);

  cabinet->FeatureDelFeature(FN_KESSA_ABSCHR_FRONTAUFPR_D);
  Run(front);
  const CPO_QX* height = KessaChild(front, "74345.300");
  ASSERT_NE(height, nullptr);
  EXPECT_EQ(height->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
  EXPECT_NE(KessaChild(front, "74345.310"), nullptr);
}

// At its maximum dimensions the cabinet triggers no ErzeugeAufpreis call.
TEST_F(FrontRun, CabinetOfStandardSizeHasNoShorteningSurcharge) {
  CPO_QX* front = Front(Cabinet(), "f");
  front->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, "dekor");
  Run(front);
  EXPECT_TRUE(QxRecorder::Get().CallsNamed("ErzeugeAufpreis").empty());
}

TEST_F(FrontRun, WidthOutsideTheFrontWidthsIsMarked) {
  CPO_QX* cabinet = Cabinet();
  CPO_QX* front = Front(cabinet, "f");
  Run(front);
  EXPECT_EQ(KessaChild(front, "12.123"), nullptr);
  // The front has no marker at 900 wide. At 850 wide it gets marker child "12.123" with message
  // "3".
  cabinet->SetDim({850, 600, 2000});
  Run(front);
  const CPO_QX* marker = KessaChild(front, "12.123");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetStringLocal(ATTR_MARKER_MESSAGE, ""), "3");
}

TEST_F(FrontRun, WoodenFrontsAreDrawnSmooth) {
  CPO_QX* cabinet = Cabinet();
  CPO_QX* front = Front(cabinet, "f", TYPEID_SCH_FRONT_FT);
  Run(front);
  EXPECT_EQ(Graphic(front), "front_tuer_1");
  // The cabinet's finish switches from "weiss" to "eiche", whose properties row is "holz". After
  // that the body is drawn with the smooth variant of "front_tuer_1".
  cabinet->AddString(4700501, "eiche", true);
  Run(front);
  EXPECT_EQ(Graphic(front), "front_tuer_glatt");

  for (const auto& [name, smooth] : std::vector<std::pair<std::string, std::string>>{
           {"holzfront", "glatt"}, {"a_b", "a_glatt"}, {"a_b_c", "a_b_glatt"}, {"", ""}}) {
    // Only the text after the last underscore is replaced by "glatt". A name without an underscore
    // becomes "glatt" alone, and an empty name stays empty.
    EXPECT_EQ(KessaSmoothGraphicName(name), smooth) << name;
  }
}

}  // namespace

// Neighbour links that form a loop: every rule that walks a row along its neighbours stops at a cabinet it has
// already passed, so a loop back to the first cabinet or behind it neither hangs the rule nor counts a cabinet twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "KessaNeighbourRows.h"
#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

constexpr long kPassepartoutKey = 4100574;

const std::map<std::string, KessaTables> kData = {
    {"CY",
     {{"CY-ctp",
       "*~CTP_KESSA_INFOKONSTANTE_S~PP_A~3~PK3\n*~CTP_QX_AUSSENSEITE_DICKE_D~~~19\n"
       "*~CTP_QX_MITTELSEITE_DICKE_D~~~16\n"},
      {"CY-ausfuehrungen", "574~4100574\n"},
      {"CY-aufpreise",
       "1~TUERANZAHL~0~1000~0~1000\nKV~PP1_Dreher~0~5000~0~5000\n300~SCHWEBETUERFRONT~2000~2999~0~1000\n"}}},
    {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}},
};

// Three cabinets 1000, 800 and 800 wide side by side; the third's right link goes back to the cabinet named.
struct LoopCase {
  const char* name;
  std::size_t loopsTo;
};
const LoopCase kLoops[] = {{"BackToTheFirst", 0}, {"BackToTheSecond", 1}};

class NeighbourLoop : public ::testing::TestWithParam<LoopCase> {
 protected:
  NeighbourLoop() { RegisterKessaLibrary(scene.mc()); }

  std::vector<CPO_QX*> Row(long type) {
    std::vector<CPO_QX*> row;
    const double widths[] = {1000, 800, 800};
    double x = 0;
    for (int i = 0; i < 3; ++i) {
      CPO_QX* cabinet = scene.PlaceNamed(std::string(1, static_cast<char>('a' + i)), type, "kessa", nullptr,
                                         {widths[i], 600, 2000}, {x, 0, 0});
      x += widths[i];
      cabinet->AddString(ATTR_PROGRAM_CODE, "CY", true);
      cabinet->AddString(kPassepartoutKey, "PP_A", true);
      row.push_back(cabinet);
    }
    return row;
  }

  // Volume tables of a row whose last cabinet names the loop's target as its right neighbour.
  std::vector<CPO_QX*> VolumeLoop(long type) {
    std::vector<CPO_QX*> row = Row(type);
    LinkVolumeRow(row);
    SetVolumeNeighbours(row[2], "Nachbarn_Vol_Rechts", {row[GetParam().loopsTo]});
    return row;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_P(NeighbourLoop, ThePlanCrownCoversEachCabinetOnce) {
  const std::vector<CPO_QX*> row = VolumeLoop(TYPEID_GRELIND_GA_DREHTUERSCHRANK);
  for (CPO_QX* cabinet : row) {
    cabinet->F_SL(FN_KESSA_GA_FRONTBUENDIG_LINKS_L, 1);
    cabinet->F_SL(FN_KESSA_GA_FRONTBUENDIG_RECHTS_L, 1);
  }
  for (CPO_QX* cabinet : row) {
    GetKessaUtil()->PlankranzErstellung(cabinet);
    GetKessaUtil()->PlankranzAuswertung(cabinet);
  }

  // 2600 of widths, two joints and the overhang of 16 at the right end.
  double right = 0;
  for (const QxRecordedPolygon& face : row[0]->RecordedPolygons()) {
    for (const QxPoint& p : face.points) right = std::max(right, p.x);
  }
  EXPECT_DOUBLE_EQ(right, 2648.0);
  // One door each, counted once.
  const CPO_QX* position = KessaChild(row[0], "100345.356");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), ".PK3");
  EXPECT_TRUE(row[1]->RecordedPolygons().empty());
  EXPECT_TRUE(row[2]->RecordedPolygons().empty());
}

TEST_P(NeighbourLoop, TheCrownBondMeasuresTheRowOnce) {
  const std::vector<CPO_QX*> row = VolumeLoop(TYPEID_MURVEN_GA_DREHTUERSCHRANK);
  for (CPO_QX* cabinet : row) GetKessaUtil()->SetzeDrehtuerGAKranzverbund(cabinet, "PP1");
  const CPO_QX* part = KessaChild(row[0], "34534.345345");
  ASSERT_NE(part, nullptr);
  EXPECT_DOUBLE_EQ(part->GetDimX(), 2600.0);
}

TEST_P(NeighbourLoop, TheSlidingFrontRunTakesEachElementOnce) {
  std::vector<CPO_QX*> row = Row(TYPEID_PAVISK_GA_ANBAUSCHRANK);
  for (CPO_QX* element : row) {
    element->AddString(ATTR_TYPE_CODE_1, "SCHWEBETUER", true);
    element->AddString(ATTR_TYPE_CODE_2, element == row[0] ? "K1" : "K2", true);
  }
  LinkGaRow(row);
  row[2]->F_SS(FN_QX_GA_GUID_NACHBAR_RECHTS_S, row[GetParam().loopsTo]->GetGUID());
  // The first element has no sliding-door element at its left, whatever links back to it.
  for (CPO_QX* element : row) GetKessaUtil()->SetPaviskSchwebetuerFront(element, 0, 0);

  const CPO_QX* body = KessaChild(row[0], "1025.25");
  ASSERT_NE(body, nullptr);
  EXPECT_DOUBLE_EQ(body->GetDimX(), 2670.0);
  const long bits[] = {1, 2, 4};
  for (std::size_t i = 0; i < row.size(); ++i) {
    EXPECT_EQ(row[i]->F_GS(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_S), "K1#K2#K2#");
    EXPECT_EQ(row[i]->F_GL(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_BIT_L), bits[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeCabinets, NeighbourLoop, ::testing::ValuesIn(kLoops),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

}  // namespace

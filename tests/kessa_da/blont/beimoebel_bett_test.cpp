// The BLONT bed's Run: the article number completed by the default bed-frame number, the body and the complete
// article number, the bed extra with its position, the two lightings and the extra graphic with their keys, and the
// children the host does not give.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

constexpr long kKorpusKey = 4100700;
constexpr long kAbsetzungKey = 4100701;

// Program BB: model BM for carcass "weiss" with set-off "eiche"; default frame numbers for the parts "123", "B1234"
// and "ABC"; the bed extra KASTEN has an article, NOART has none.
const std::map<std::string, KessaTables> kData = {
    {"BB",
     {{"BB-ctp",
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_KORPUS~~700\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BETT_ABSETZUNGEN~~701\n"
       "*~CTP_KESSA_BETT_BGNR_DEFAULT_S~123~~05\n"
       "*~CTP_KESSA_BETT_BGNR_DEFAULT_S~B1234~~07\n"
       "*~CTP_KESSA_BETT_BGNR_DEFAULT_S~ABC~~09\n"
       "*~CTP_KESSA_BETT_BGNR_DEFAULT_S~12~~11\n"
       "*~CTP_KESSA_VURM_BETTZUSATZ_ARTNR_S~KASTEN~~BK9\n"},
      {"BB-ausfuehrungen", "700~4100700\n701~4100701\n"},
      {"BB-q-bettmodellnr", "BM~weiss~eiche\n"}}},
};

class BlontBett : public ::testing::Test {
 protected:
  BlontBett() { RegisterKessaLibrary(scene.mc()); }

  CPO_QX* Bed(const std::string& article) {
    CPO_QX* bed = scene.Place(TYPEID_BLONT_BEIMOEBEL_BETT, "kessa", nullptr, {1600, 2100, 900});
    bed->AddString(ATTR_PROGRAM_CODE, "BB", true);
    bed->AddString(ATTR_ARTICLE_NO, article, true);
    bed->AddString(kKorpusKey, "weiss", true);
    bed->AddString(kAbsetzungKey, "eiche", true);
    return bed;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(BlontBett, TheArticleNumberGetsTheDefaultFrameNumberOfItsLastPart) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    const char* article;
    const char* completed;
  } cases[] = {
      {"BX.123", "BX.123.05"},  // last part of 3 characters with a default
      {"BX.12", "BX.12"},       // a 2-character last part is a frame number already
      {"BX.456", "BX.456"},     // no default for the last part
      {"B1234", "B1234.07"},    // no ".": the whole number is the last part
      {"ABC", "ABC"},           // 3 characters or fewer: used as it is
      {"123", "123"},
  };
  for (const auto& c : cases) {
    CPO_QX* bed = Bed(c.article);
    scene.mc().HostRun(bed);
    EXPECT_EQ(KessaChildGraphicName(bed, "10.0"), c.completed) << c.article;
    EXPECT_EQ(KessaChild(bed, "10.0")->GetDim(), (QxPoint{1600, 2100, 900})) << c.article;
    EXPECT_EQ(bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), std::string("BM.") + c.completed) << c.article;
  }
  // Without a model number the complete article number starts with the ".".
  CPO_QX* bed = Bed("BX.123");
  bed->AddString(kAbsetzungKey, "nuss", true);
  scene.mc().HostRun(bed);
  EXPECT_EQ(bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), ".BX.123.05");
  EXPECT_EQ(KessaChild(bed, "1272.125"), nullptr);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(BlontBett, TheBedExtraBooksModelAndItsArticleEvenWithoutArticle) {
  const struct {
    const char* extra;
    const char* article;  // "none": no extra children
  } cases[] = {{"KASTEN", "BM.BK9"}, {"NOART", "BM."}, {"", "none"}};
  for (const auto& c : cases) {
    CPO_QX* bed = Bed("BX.12");
    bed->AddString(ATTR_STRING_4001192, c.extra, true);
    scene.mc().HostRun(bed);
    EXPECT_TRUE(bed->IfIsKey(ATTR_STRING_4001192)) << c.extra;
    EXPECT_EQ(KessaChildArticle(bed, "11.1"), c.article) << c.extra;
    if (std::string(c.article) == "none") {
      EXPECT_EQ(KessaChild(bed, "11.0"), nullptr);
      continue;
    }
    EXPECT_EQ(KessaChildGraphicName(bed, "11.0"), c.extra);
    const CPO_QX* position = KessaChild(bed, "11.1");
    EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0), 1600.0);
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0), 2100.0);
    EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 900.0);
  }
}

TEST_F(BlontBett, EachChosenLightingAndTheExtraGraphicMakeTheirChildren) {
  const struct {
    const char* side;
    const char* under;
    const char* graphic;
  } cases[] = {{"", "LED2", ""}, {"LED1", "LED2", "GRAF"}, {"", "", ""}};
  for (const auto& c : cases) {
    CPO_QX* bed = Bed("BX.12");
    bed->F_SS(FN_KESSA_BETT_BETTSEITENBELEUCHTUNG_S, "OLD");
    bed->AddString(ATTR_BED_MODEL_1, c.side, true);
    bed->AddString(ATTR_BED_MODEL_2, c.under, true);
    bed->AddString(ATTR_STRING_4001190, c.graphic, true);
    scene.mc().HostRun(bed);
    const std::string id = std::string(c.side) + "/" + c.under + "/" + c.graphic;
    const auto expected = [](const char* value, const std::string& made) { return *value ? made : "none"; };
    EXPECT_EQ(bed->F_GS(FN_KESSA_BETT_BETTSEITENBELEUCHTUNG_S, "-"), *c.side ? c.side : "-") << id;
    EXPECT_EQ(bed->F_GS(FN_KESSA_BETT_BETTUNTERBELEUCHTUNG_S, "-"), *c.under ? c.under : "-") << id;
    EXPECT_EQ(KessaChildGraphicName(bed, "30.1"), expected(c.side, c.side)) << id;
    EXPECT_EQ(KessaChildArticle(bed, "101.1"), expected(c.side, std::string("Z3011.") + c.side)) << id;
    EXPECT_EQ(KessaChildGraphicName(bed, "30.2"), expected(c.under, c.under)) << id;
    EXPECT_EQ(KessaChildArticle(bed, "101.2"), expected(c.under, std::string("Z3011.") + c.under)) << id;
    EXPECT_EQ(KessaChildGraphicName(bed, "30.3"), expected(c.graphic, c.graphic)) << id;
    EXPECT_TRUE(bed->IfIsKey(ATTR_STRING_4001190)) << id;
    if (*c.under) {
      EXPECT_EQ(KessaChild(bed, "101.2")->GetLongLocalTemp(ATTR_POS_KIND, -1), 0) << id;
    }
    std::set<std::string> pickKeys;
    for (const QxRecordedPolygon& polygon : bed->RecordedPolygons()) pickKeys.insert(polygon.key);
    for (const char* key : {"4001165", "4001190", "4001192"}) EXPECT_EQ(pickKeys.count(key), 1u) << id << " " << key;
  }
}

TEST_F(BlontBett, ChildrenTheHostDoesNotGiveArePassedOver) {
  CPO_QX* bed = Bed("BX.123");
  bed->AddString(ATTR_STRING_4001192, "KASTEN", true);
  bed->AddString(ATTR_BED_MODEL_2, "LED2", true);
  for (const auto& [main, sub] : {std::pair{10L, 0L}, {11L, 1L}, {30L, 2L}}) scene.faults().RefuseChild(bed, main, sub);
  scene.mc().HostRun(bed);
  EXPECT_EQ(KessaChild(bed, "10.0"), nullptr);
  EXPECT_EQ(KessaChild(bed, "11.1"), nullptr);
  EXPECT_EQ(KessaChildArticle(bed, "101.2"), "Z3011.LED2");
  EXPECT_TRUE(bed->IfIsKey(ATTR_STRING_4001190));
  EXPECT_EQ(bed->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "BM.BX.123.05");
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

}  // namespace

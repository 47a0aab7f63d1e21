// The MURVEN add-on cabinet: the model and article queries by the search tags with their search values, the finish
// rows that default to the front's key, red box "9" without a model number, the alternative foot, the follow-up
// rules (pair flag, model test, foot-frame position) and the three-way drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "KessaDaLibrary.h"
#include "KessaTestData.h"
#include "QxTestScene.h"
#include "kessa_keys.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

constexpr long kCarcassKey = 4100800;
constexpr long kFrontKey = 4100801;
constexpr long kHandleKey = 4100803;
constexpr long kFootTypeKey = 4100806;
constexpr long kFootColourKey = 4100807;
constexpr long kStandKey = 4100809;
// The finish the front's key names when the program gives the handle or cover panel no row: the key is the index.
constexpr long kFrontKeyAsIndexKey = 4100888;

// Per article: T1 model tag 31TD; C1 DUVA without handle row; K1 cover panel in the article query; U1 an unknown
// tag; F1 an alternative foot, F0 the same without a stand type; P1, P0, P2 pair values 1, 0, 2; G1 and G2 a foot
// frame under KORPUS_FRONT and KORPUS_FRONT_GRIFF.
const std::map<std::string, KessaTables> kData = {
    {"MSC",
     {{"MSC-ctp",
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS\n"
       "*~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS\n"
       "T1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~31TD\n"
       "C1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~DUVA\n"
       "C1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~DUVA\n"
       "K1~CTP_KESSA_ARTNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT_ABDECKBLATT\n"
       "U1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~XYZ\n"
       "G1~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT\n"
       "G2~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~KORPUS_FRONT_GRIFF\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_KORPUS~~800\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_FRONT~~801\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_FUSSTYP~~806\n"
       "*~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_FUSSFARBE~~807\n"
       "T1~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_GRIFF~~803\n"
       "G2~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_GRIFF~~803\n"
       "F1~CTP_KESSA_AUSFUEHRUNGSNUMMER_AKTIV_L~BEIMOEBEL_AUFSTELLART~~809\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~ALTERNATIV_FUSS_BEIMOEBEL_ARTNR~F1~FUSS9\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~ALTERNATIV_FUSS_BEIMOEBEL_ARTNR~F0~FUSS9\n"
       "*~CTP_KESSA_INFOKONSTANTE_D~ALTERNATIV_FUSS_BEIMOEBEL_DZ~kufe~120\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~P1~PAARARTIKEL~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~P0~PAARARTIKEL~0\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~P2~PAARARTIKEL~2\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~GESTELL_G1~rund~GS7\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~GESTELL_G2~rund~GS7\n"},
      {"MSC-ausfuehrungen",
       "800~4100800\n801~4100801\n803~4100803\n806~4100806\n807~4100807\n809~4100809\n4100801~4100888\n"},
      {"MSC-progproperties", "4100801~front~Front~~~~lack\n"},
      {"MSC-q-modellnr",
       "M31~weiss~weiss~chrom\nMDV~weiss~front~rueck\nMKO~weiss\nMKF~weiss~front\nMKG~weiss~front~chrom\n"
       "MFG~FUSSGESTELL~weiss~front~schwarz\n"},
      {"MSC-q-artnr", "AD1~C1~lack\nAK1~K1~front~rueck\n"},
      {"MSC-align", "A1~12~500~-300~0~0\n"}}},
};

class MurvenSchrank : public ::testing::Test {
 protected:
  MurvenSchrank() { RegisterKessaLibrary(scene.mc()); }

  CPO_QX* Cabinet(const std::string& article, QxPoint pos = {}) {
    CPO_QX* cabinet = scene.Place(TYPEID_BEIMOEBEL_MURVEN_SCHRANK, "kessa", nullptr, {500, 400, 700}, pos);
    cabinet->AddString(ATTR_PROGRAM_CODE, "MSC", true);
    cabinet->AddString(ATTR_ARTICLE_NO, article, true);
    const std::map<long, std::string> finishes = {
        {kCarcassKey, "weiss"},      {kFrontKey, "front"}, {kHandleKey, "chrom"},         {kFootTypeKey, "rund"},
        {kFootColourKey, "schwarz"}, {kStandKey, "kufe"},  {kFrontKeyAsIndexKey, "rueck"}};
    for (const auto& [key, value] : finishes) cabinet->AddString(key, value, true);
    return cabinet;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(MurvenSchrank, SearchTagsFootAndRedBoxMakeTheCompleteArticleNumber) {
  ASSERT_TRUE(data.errors().empty()) << data.errors().front();
  const struct {
    const char* article;
    const char* complete;
    bool redBox9;
    double bodyZ;
    const char* footSuffix;  // null: no suffix feature and no foot part
  } cases[] = {
      // The carcass twice and the handle, never the front.
      {"T1", "M31.T1", false, 0, nullptr},
      // The handle without a row takes the front's key as index; the article query with the front family.
      {"C1", "MDV.AD1", false, 0, nullptr},
      // The cover panel without a row likewise.
      {"K1", "MKO.AK1", false, 0, nullptr},
      {"U1", ".U1", true, 0, nullptr},
      {"F1", "MKO.FUSS9", false, 120, "_kufe"},
      {"F0", "MKO.F0", false, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.article);
    CPO_QX* cabinet = Cabinet(c.article);
    scene.mc().HostRun(cabinet);
    EXPECT_EQ(cabinet->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, "-"), c.complete);
    const std::vector<std::string>& boxes = cabinet->RedBoxes();
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "9") > 0, c.redBox9);
    const CPO_QX* body = KessaChild(cabinet, "10.0");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetDim(), (QxPoint{500, 400, 700})) << "the body keeps the full height";
    EXPECT_EQ(body->GetPos(), (QxPoint{0, 0, c.bodyZ}));
    EXPECT_EQ(cabinet->FeatureExistsFeatureLocal(FN_KESSA_BEIMOEBEL_FUSS_SUFFIX_S), c.footSuffix != nullptr);
    const CPO_QX* foot = KessaChild(cabinet, "4561.3456");
    EXPECT_EQ(foot != nullptr, c.footSuffix != nullptr);
    if (c.footSuffix != nullptr) {
      EXPECT_EQ(cabinet->F_GS(FN_KESSA_BEIMOEBEL_FUSS_SUFFIX_S, "-"), c.footSuffix);
      ASSERT_NE(foot, nullptr);
      EXPECT_EQ(foot->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "kufe");
      EXPECT_EQ(foot->GetDim(), (QxPoint{500, 400, 700}));
    }
    EXPECT_TRUE(cabinet->IfIsKey(KEY_4002021));
    EXPECT_TRUE(scene.recorder().Diagnostics().empty());
  }
}

TEST_F(MurvenSchrank, PairFlagFollowsTheSceneOrderOfPairArticlesOnly) {
  CPO_QX* first = Cabinet("P1");
  CPO_QX* second = Cabinet("P1");
  first->AddLong(ATTR_SET_ARTICLE_FLAG, 1, true);
  for (CPO_QX* cabinet : {first, second, first}) scene.mc().HostRun(cabinet);
  EXPECT_FALSE(first->ExistsLongLocal(ATTR_SET_ARTICLE_FLAG));
  EXPECT_EQ(second->GetLongLocal(ATTR_SET_ARTICLE_FLAG, 0), 1);

  for (const char* article : {"P0", "P2"}) {
    CPO_QX* cabinet = Cabinet(article);
    cabinet->AddLong(ATTR_SET_ARTICLE_FLAG, 5, true);
    scene.mc().HostRun(cabinet);
    EXPECT_EQ(cabinet->GetLongLocal(ATTR_SET_ARTICLE_FLAG, 0), 5) << article;
  }
}

TEST_F(MurvenSchrank, ModelTestAndFootFramePosition) {
  const struct {
    const char* article;
    long long10740;         // 7: left alone
    const char* footFrame;  // null: no position
  } cases[] = {
      {"X9549Y", 0, nullptr},
      {"T1", 7, nullptr},
      {"G1", 7, ".GS7"},
      {"G2", 7, "MFG.GS7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.article);
    CPO_QX* cabinet = Cabinet(c.article);
    cabinet->AddLong(ATTR_LONG_10740, 7, true);
    scene.mc().HostRun(cabinet);
    EXPECT_EQ(cabinet->GetLongLocal(ATTR_LONG_10740, -1), c.long10740);
    const std::set<KessaPosition> positions = KessaPositions(cabinet);
    if (c.footFrame == nullptr) {
      EXPECT_TRUE(positions.empty());
    } else {
      EXPECT_EQ(positions, (std::set<KessaPosition>{{"3453.0", c.footFrame, 1}}));
      const CPO_QX* position = KessaChild(cabinet, "3453.0");
      ASSERT_NE(position, nullptr);
      EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0), 500);
      EXPECT_EQ(position->TempLongs().count(ATTR_POS_KIND), 0u);
    }
  }
}

TEST_F(MurvenSchrank, DropByTableThenIntoAShelfElementThenByDefault) {
  CPO_QX* shelf = scene.Place(TYPEID_BEIMOEBEL_REGALELEMENT, "kessa", nullptr, {1200, 400, 1800}, {3000, 0, 0});
  const struct {
    const char* article;
    CPO_QX* hit;
    QxPoint expected;
    bool defaultDrop;
  } cases[] = {
      {"A1", shelf, {3500, -300, 0}, false},
      {"T1", shelf, {3300, 100, 0}, false},
      {"T1", nullptr, {7000, 0, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.article) + (c.hit != nullptr ? " on the shelf" : " on the floor"));
    scene.recorder().Reset();
    CPO_QX* cabinet = Cabinet(c.article, {7000, 0, 0});
    KessaDrop(cabinet, c.hit, CJtAlignAndDrop::kDropLeft, {300, 100, 50});
    EXPECT_EQ(cabinet->GetPos(), c.expected);
    EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDropWithPositionFromAlignTable").size(), 1u);
    EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").size(), c.defaultDrop ? 1u : 0u);
    scene.mc().DeleteObject(cabinet);
  }
}

}  // namespace

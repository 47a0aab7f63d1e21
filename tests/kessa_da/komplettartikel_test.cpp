// Complete article numbers and model numbers from the program's query tables, filtered by the values of the
// object's price-relevant keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// The program's price-relevant keys, in query column order 2, 3, 4: carcass, front and handle finish.
constexpr long kCarcass = 4100500;
constexpr long kFront = 4100501;
constexpr long kHandle = 4100503;

// Each q-table row holds the result, the search value, then the key values in the columns of
// P1-propertykeys; a -1 key in P1-propertypricerelevant fills no column.
const std::map<std::string, KessaTables> kData = {
    {"P1",
     {{"P1-propertykeys", "4100500\n4100501\n4100503\n"},
      // Article, price, text, base model number (32), its override (33).
      {"P1-artikel", "A1~100~~KV~\nA2~100~~~\nA3~100~~KV~KVS\nA5~100~~KV~\n"},
      {"P1-propertypricerelevant", "KV~4100500~4100501\nKVS~4100503~-1\nAR~4100501\n"},
      {"P1-ap", "A5~FN_KESSA_ARTNR_PROPERTYRELEVANT_ID_S~AR\n"},
      {"P1-q-artnr",
       "A1X~A1~weiss~weiss\nA1S~S1~weiss~weiss\nA1Y~A1~eiche~eiche\nA1Z~A1~eiche~eiche\nA5X~A5~~spiegel\n"},
      {"P1-q-modellnr",
       "M10~KV~weiss~weiss\nM11~KV~weiss~spiegel\nM12~KV~eiche~weiss\nM13~KV~eiche~weiss\nM30~KVS~x~y~g1\n"
       "M40~~g1~\n"}}},
};

class CompleteArticleNumber : public ::testing::Test {
 protected:
  // The ASSERT in SetUp stops each test whose tables failed to load.
  void SetUp() override { ASSERT_TRUE(data.errors().empty()); }

  CPO_QX* PlaceArticle(const std::string& article, const std::string& carcass, const std::string& front,
                       const std::string& handle = "") {
    CPO_QX* object = scene.Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
    object->AddString(ATTR_PROGRAM_CODE, "P1", true);
    object->AddString(ATTR_ARTICLE_NO, article, true);
    object->AddString(kCarcass, carcass, true);
    object->AddString(kFront, front, true);
    object->AddString(kHandle, handle, true);
    return object;
  }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(CompleteArticleNumber, ModelAndArticleComeFromUniqueQueryHits) {
  const struct {
    const char* name;
    const char* article;
    const char* carcass;
    const char* front;
    const char* handle;
    const char* searchFeature;  // FN_KESSA_ARTNR_SUCH_ID_S, when the object has it
    const char* articleOverride;
    const char* modelSeed;
    const char* expected;
  } cases[] = {
      {"both queries unique", "A1", "weiss", "weiss", "", nullptr, "", "", "M10.A1X"},
      {"no article row: the article stays", "A1", "weiss", "spiegel", "", nullptr, "", "", "M11.A1"},
      {"model query not unique", "A1", "eiche", "weiss", "", nullptr, "", "", ".A1"},
      {"two article rows: the article stays", "A1", "eiche", "eiche", "", nullptr, "", "", ".A1"},
      {"no base model number: the bare article", "A2", "weiss", "weiss", "", nullptr, "", "", "A2"},
      {"the override replaces the object's article", "ZZ", "weiss", "weiss", "", nullptr, "A1", "", "M10.A1X"},
      {"a model seed without row", "A1", "weiss", "weiss", "", nullptr, "", "KVX", ".A1X"},
      {"the search feature replaces the search value", "A1", "weiss", "weiss", "", "S1", "", "", "M10.A1S"},
      {"search feature without hit keeps the article", "A1", "weiss", "weiss", "", "S9", "", "", "M10.A1"},
      {"the article's own price-relevant row", "A5", "eiche", "spiegel", "", nullptr, "", "", ".A5X"},
      {"the base model override decides the keys", "A3", "weiss", "weiss", "g1", nullptr, "", "", "M30.A3"},
  };
  // Traced for the first case: A1 has base model KV, whose keys are carcass and front;
  // KV/weiss/weiss matches only M10, A1/weiss/weiss only A1X, giving "M10.A1X"; with eiche/weiss
  // both M12 and M13 match, so the model is dropped and ".A1" remains; A2 has no base model and
  // gets no dot; A5's own row AR reads the front alone, so spiegel finds A5X but KV/eiche/spiegel
  // finds no model.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* object = PlaceArticle(c.article, c.carcass, c.front, c.handle);
    if (c.searchFeature != nullptr) object->F_SS(FN_KESSA_ARTNR_SUCH_ID_S, c.searchFeature);
    // The second argument replaces the object's article, the third replaces the base model; the
    // seed "KVX" has no row, so only ".A1X" is left.
    EXPECT_EQ(GetKessaUtil()->GetKomplettArtikelNrByKeys(object, c.articleOverride, c.modelSeed), c.expected);
  }
}

// Members are named by attributes 2000 upward: a GUID not in the scene is skipped, and naming the
// position below w2 still yields w2's front value.
TEST_F(CompleteArticleNumber, AGroupTakesItsKeyValuesFromTheMembersItNames) {
  CPO_QX* carcassMember = scene.PlaceNamed("w1", TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
  carcassMember->AddKey(kCarcass);
  carcassMember->AddString(kCarcass, "weiss", true);
  CPO_QX* frontMember = scene.PlaceNamed("w2", TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
  frontMember->AddKey(kFront);
  frontMember->AddString(kFront, "spiegel", true);
  scene.PlaceNamed("w2-position", CLASS_ARTICLE_POSITION, "_global", frontMember);
  CPO_QX* unnamed = scene.PlaceNamed("w3", TYPEID_PO_GLOBAL_DREHTUERSCHRANK);
  unnamed->AddKey(kCarcass);
  unnamed->AddString(kCarcass, "eiche", true);

  CPO_QX* group = scene.Place(CLASS_100020);
  group->AddString(ATTR_PROGRAM_CODE, "P1", true);
  group->AddString(ATTR_ARTICLE_NO, "A1", true);
  group->AddString(2000, "not-in-scene", true);
  group->AddString(2001, "w1", true);
  group->AddString(2002, "w2-position", true);
  group->AddString(2004, "w3", true);  // after the first empty attribute: not read

  // The collected values weiss and spiegel make KV match only M11, and no article row matches, so
  // A1 stays.
  EXPECT_EQ(GetKessaUtil()->GetKomplettArtikelNrByKeys(group, "", ""), "M11.A1");
  EXPECT_EQ(group->GetStringLocal(kCarcass, ""), "weiss");
  EXPECT_EQ(group->GetStringLocal(kFront, ""), "spiegel");
}

TEST_F(CompleteArticleNumber, SurchargeModelNumberFromThePriceRelevantCellsOfTheBaseModel) {
  CPO_QX* object = PlaceArticle("A1", "weiss", "weiss", "g1");
  // The log shows the handle key 4100503 being read; its value g1 leads to M40, and the change to
  // g2 leaves no row.
  EXPECT_EQ(GetKessaUtil()->GetModNrForAufpreis(object, "A3"), "M40");
  const auto& log = scene.recorder().LogLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "KessaUtil::GetModNrForAufpreis Key = 4100503"), log.end());

  object->AddString(kHandle, "g2", true);
  EXPECT_EQ(GetKessaUtil()->GetModNrForAufpreis(object, "A3"), "");
}

TEST_F(CompleteArticleNumber, SurchargeModelNumberWithoutBaseModelIsLoggedAndEmpty) {
  CPO_QX* object = PlaceArticle("A1", "weiss", "weiss");
  // A2 has no base model, so the call logs one error line and returns empty.
  EXPECT_EQ(GetKessaUtil()->GetModNrForAufpreis(object, "A2"), "");
  EXPECT_EQ(scene.recorder().LogLines(),
            std::vector<std::string>{"KessaUtil::GetModNrForAufpreis FEHLER - Kein Wert für relevant tabelle"});
}

TEST_F(CompleteArticleNumber, NeutralModelNumberOnlyForAUniqueBaseModel) {
  CPO_QX* object = PlaceArticle("A1", "weiss", "weiss");
  // KVS has one model row and gives M30; KV has four rows and gives "", as does XX with none.
  EXPECT_EQ(GetKessaUtil()->GetModnrNeutral(object, "KVS"), "M30");
  EXPECT_EQ(GetKessaUtil()->GetModnrNeutral(object, "KV"), "");
  EXPECT_EQ(GetKessaUtil()->GetModnrNeutral(object, "XX"), "");
}

TEST_F(CompleteArticleNumber, RowModelNumberOfTheCabinetWithin60MillimetresToTheLeft) {
  const struct {
    double gap;
    const char* expected;
  } cases[] = {{0, "R1"}, {50, "R1"}, {70, ""}};
  // Rows 1000 apart keep each case's cabinets out of the others' reach.
  double row = 0;  // each case in its own row, 1000 mm behind the one before
  for (const auto& c : cases) {
    SCOPED_TRACE("gap " + std::to_string(c.gap));
    // The left cabinet starts at x 0 and is 1000 - gap wide, so it ends that gap short of the
    // object at x 1000; gaps 0 and 50 lie within 60 and give R1, 70 gives "".
    CPO_QX* left = scene.Place(TYPEID_SCHRANK, "_global", nullptr, {1000 - c.gap, 600, 2000}, {0, row, 0});
    left->F_SS(FN_KESSA_SCHRANKREIHE_MODNR_S, "R1");
    CPO_QX* object = scene.Place(TYPEID_SCHRANK, "_global", nullptr, {800, 600, 2000}, {1000, row, 0});
    EXPECT_EQ(GetKessaUtil()->GetModNrFromNachbarLinks(object), c.expected);
    row += 1000;
  }
}

}  // namespace

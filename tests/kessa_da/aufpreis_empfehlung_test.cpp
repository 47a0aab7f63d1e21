// The recommended surcharge article of a master: by type, or by type and article number, left as string attribute
// and key 4002025.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// Rows of the P1 ctp table that the cases below read: the row without an article suffix gives the
// type-level REC-TYPE, the suffixed rows give per-article values, and the A8 row has an empty
// value.
const KessaTables kProgramTables = {
    {"P1-ctp",
     "*~CTP_KESSA_INFOKONSTANTE_S~AUFPREIS_EMPFOHLEN_ARTNR~4000115~REC-TYPE\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~AUFPREIS_EMPFOHLEN_ARTNR~4000115_A7~REC-A7\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~AUFPREIS_EMPFOHLEN_ARTNR~4000115_A8~\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~AUFPREIS_EMPFOHLEN_ARTNR~4000129_M1~REC-M1\n"},
};

class RecommendedSurcharge : public ::testing::Test {
 protected:
  // A failed assertion here stops the test before any case runs, so a broken table never shows up
  // as a wrong recommendation.
  void SetUp() override { ASSERT_TRUE(data.errors().empty()); }

  // Program code P1 is what makes the lookup use the P1 folder of the test data; without it no row
  // could match.
  CPO_QX* Place(long typeId, const std::string& article) {
    CPO_QX* object = scene.Place(typeId);
    object->AddString(ATTR_PROGRAM_CODE, "P1", true);
    object->AddString(ATTR_ARTICLE_NO, article, true);
    return object;
  }

  // Tells a missing attribute (nullopt) apart from one set to an empty string, which
  // GetStringLocal with its "" default would hide.
  static std::optional<std::string> Recommended(const CPO_QX* object) {
    if (!object->ExistsStringLocal(ATTR_RECOMMENDED_ARTICLE)) return std::nullopt;
    return object->GetStringLocal(ATTR_RECOMMENDED_ARTICLE, "");
  }

  QxTestScene scene;
  KessaTestData data{{{"P1", kProgramTables}}};
};

// All cases share one scene, each placing a fresh object. The last assertion requires the key to
// be set exactly when a recommendation was found, e.g. "none" leaves both attribute and key
// absent.
TEST_F(RecommendedSurcharge, TheArticlesRecommendationWinsOverTheTypes) {
  const struct {
    const char* name;
    long typeId;
    const char* article;
    std::optional<std::string> expected;
  } cases[] = {
      {"type only", TYPEID_BEIMOEBEL_SCHRANK, "A1", "REC-TYPE"},
      {"article of its own", TYPEID_BEIMOEBEL_SCHRANK, "A7", "REC-A7"},
      {"empty article entry falls back to the type", TYPEID_BEIMOEBEL_SCHRANK, "A8", "REC-TYPE"},
      {"article only", TYPEID_SPIEGEL, "M1", "REC-M1"},
      {"none", TYPEID_SPIEGEL, "M2", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* object = Place(c.typeId, c.article);
    GetKessaUtil()->SetAufpreisZusatzEmpfehlung(object);
    EXPECT_EQ(Recommended(object), c.expected);
    EXPECT_EQ(object->IfIsKey(KEY_RECOMMENDED_ARTICLE), c.expected.has_value());
  }
}

// After a recommendation was written, a second call with an article that has no row removes the
// attribute but leaves the key in place.
TEST_F(RecommendedSurcharge, AnObjectThatLostItsRecommendationKeepsTheKeyWithoutTheArticle) {
  CPO_QX* mirror = Place(TYPEID_SPIEGEL, "M1");
  GetKessaUtil()->SetAufpreisZusatzEmpfehlung(mirror);
  ASSERT_EQ(Recommended(mirror), "REC-M1");

  mirror->AddString(ATTR_ARTICLE_NO, "M2", true);
  GetKessaUtil()->SetAufpreisZusatzEmpfehlung(mirror);
  EXPECT_EQ(Recommended(mirror), std::nullopt);
  EXPECT_TRUE(mirror->IfIsKey(KEY_RECOMMENDED_ARTICLE));
}

}  // namespace

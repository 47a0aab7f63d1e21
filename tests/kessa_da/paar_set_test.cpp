// Pairs, sets and target quantities: pair and set roles ranked in the host's search-list order, the target-actual
// comparison of an article position, the whole-set check of set-only articles and the surcharge position.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// A1 is a pair article, and B1 is a set article whose pairs take set number S9. Z1 comes only in
// sets of 2 without single pieces. The text row is what a pair article left over receives.
const std::map<std::string, KessaTables> kData = {
    {"PS",
     {{"PS-ctp",
       "*~CTP_KESSA_INFOKONSTANTE_L~PAARARTIKEL~A1~1\n"
       "*~CTP_KESSA_INFOKONSTANTE_S~SETARTIKEL~B1~S9\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~SET_OHNE_EINZELARTIKEL~Z1~2\n"}}},
    {"_global", {{"texte", "kessa-global~logik_nicht_verplanter_artikel_im_set~de~nicht im Paar verplant\n"}}},
};

class PairsAndSets : public ::testing::Test {
 protected:
  PairsAndSets() { RegisterKessaLibrary(scene.mc()); }

  // A chest of the catalogue (it carries its type id as key) with its complete article number.
  CPO_QX* Chest(const std::string& id, const std::string& complete, CPO_QX* parent = nullptr) {
    CPO_QX* chest = scene.PlaceNamed(id, TYPEID_PO_GLOBAL_KOMMODE, "kessa", parent, {800, 500, 900});
    chest->AddKey(TYPEID_PO_GLOBAL_KOMMODE);
    chest->AddString(ATTR_PROGRAM_CODE, "PS", true);
    chest->AddString(ATTR_COMPLETE_ARTICLE_NO, complete, true);
    return chest;
  }

  // Adds an article position below parent with temporary article, quantity and kind. The tests use
  // kind 0 for an actual line and kind 10 for a target line.
  CPO_QX* Position(CPO_QX* parent, const std::string& article, long quantity, long kind) {
    CPO_QX* position = scene.Place(CLASS_ARTICLE_POSITION, "_global", parent);
    position->AddStringTemp(ATTR_POS_ARTICLE_NO, article);
    position->AddLongTemp(ATTR_POS_QUANTITY, quantity);
    position->AddLongTemp(ATTR_POS_KIND, kind);
    return position;
  }

  // Flagged only when the set-article flag is exactly 1; a missing flag reads as 0.
  static bool Flagged(const CPO_QX* object) { return object->GetLongLocal(ATTR_SET_ARTICLE_FLAG, 0) == 1; }

  QxTestScene scene;
  KessaTestData data{kData};
};

TEST_F(PairsAndSets, PairArticlesAreFlaggedInTheOrderOfTheHostsSearchList) {
  // Made in the order first, group, third, second: the search list gives first, second (in the group), third.
  CPO_QX* first = Chest("first", "M1.A1");
  CPO_QX* group = scene.Place(CLASS_30012, "_global");
  Chest("other", "M1.A2", group);
  CPO_QX* third = Chest("third", "M1.A1");
  CPO_QX* second = Chest("second", "M1.A1", group);
  // The chests are evaluated in reverse creation order, so the result shows that the ranking
  // follows the search list and not the calls.
  for (CPO_QX* chest : {third, second, first}) GetKessaUtil()->PaarAuswertungArtikel(chest);

  EXPECT_FALSE(Flagged(first));
  EXPECT_TRUE(Flagged(second));
  EXPECT_FALSE(Flagged(third));
  // The piece left over is the last unflagged one in the list.
  EXPECT_EQ(third->AdditionalTexts(), std::vector<std::string>{"nicht im Paar verplant"});
  EXPECT_TRUE(first->AdditionalTexts().empty());
  EXPECT_TRUE(second->AdditionalTexts().empty());
}

TEST_F(PairsAndSets, SetPairsGetTheFlagAndTheSetNumberAndTheOddPieceStaysSingle) {
  std::vector<CPO_QX*> chests;
  for (int i = 1; i <= 5; ++i) chests.push_back(Chest("c" + std::to_string(i), "M1.B1"));
  for (CPO_QX* chest : chests) GetKessaUtil()->PaarAuswertungArtikel(chest);

  const struct {
    bool flag;
    const char* complete;
  } expected[] = {{true, "M1.B1"}, {false, "M1.S9"}, {true, "M1.B1"}, {false, "M1.S9"}, {false, "M1.B1"}};
  for (std::size_t i = 0; i < chests.size(); ++i) {
    SCOPED_TRACE(chests[i]->GetGUID());
    EXPECT_EQ(Flagged(chests[i]), expected[i].flag);
    EXPECT_EQ(chests[i]->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), expected[i].complete);
    EXPECT_EQ(chests[i]->F_GS(FN_KESSA_BACKUP_EINZELARTNR_VOLLSTAENDIG_S), "M1.B1");
  }
}

TEST_F(PairsAndSets, AnObjectWithoutCompleteArticleNumberIsLeftAlone) {
  CPO_QX* chest = Chest("c", "");
  // The flag set beforehand survives, and no backup of the single article number is written.
  chest->AddLong(ATTR_SET_ARTICLE_FLAG, 1, true);
  GetKessaUtil()->PaarAuswertungArtikel(chest);
  EXPECT_TRUE(Flagged(chest));
  EXPECT_FALSE(chest->FeatureExistsFeatureLocal(FN_KESSA_BACKUP_EINZELARTNR_VOLLSTAENDIG_S));
}

TEST_F(PairsAndSets, APositionIsWithinTheTargetWhileTheTargetCoversTheLinesUpToIt) {
  CPO_QX* chest = Chest("c", "M1.Z");
  CPO_QX* insert = scene.Place(TYPEID_SCH_FITTING_INSERT, "kessa", chest);
  CPO_QX* p1 = Position(insert, "Z1", 1, 0);
  Position(chest, "Z2", 5, 0);
  CPO_QX* p2 = Position(insert, "Z1", 1, 0);
  // A target line anywhere below the master counts in full.
  Position(chest, "Z1", 2, 10);
  CPO_QX* p3 = Position(insert, "Z1", 1, 0);

  // Actual Z1 lines count in list order against the target of 2. p1 and p2 are first and second
  // and so within it, while p3 is third and beyond it. The Z2 line of 5 does not count for Z1, and
  // asking p3 about Z9 gives true.
  EXPECT_TRUE(GetKessaUtil()->IstImSollIst(p1, "Z1"));
  EXPECT_TRUE(GetKessaUtil()->IstImSollIst(p2, "Z1"));
  EXPECT_FALSE(GetKessaUtil()->IstImSollIst(p3, "Z1"));
  EXPECT_TRUE(GetKessaUtil()->IstImSollIst(p3, "Z9"));
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

TEST_F(PairsAndSets, ASetOnlyArticleBeyondItsTargetMustComeInWholeSets) {
  const struct {
    const char* name;
    const char* article;
    long target;
    int actual;
    // With a set size of 2, the count beyond the target must be even. Three lines with no target,
    // or three against a target of 2 (one beyond), give the red box; four with no target, or four
    // against a target of 2 (two beyond), do not. One line stays within the target, and Z2 has no
    // set size.
    bool redBox;
  } cases[] = {
      {"three without target", "Z1", 0, 3, true},     {"four without target", "Z1", 0, 4, false},
      {"one beyond a target of 2", "Z1", 2, 3, true}, {"two beyond a target of 2", "Z1", 2, 4, false},
      {"within the target", "Z1", 2, 1, false},       {"an article without set size", "Z2", 0, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* chest = Chest(c.name, "M1.Z");
    if (c.target > 0) Position(chest, c.article, c.target, 10);
    for (int i = 0; i < c.actual; ++i) Position(chest, c.article, 1, 0);
    GetKessaUtil()->CheckSetOhneEinzelartikel(chest, c.article);
    EXPECT_EQ(chest->RedBoxes().size(), c.redBox ? 1u : 0u);
    if (c.redBox) {
      EXPECT_EQ(chest->RedBoxes()[0], "setanzahlFuerEinzelartikelUngueltig");
    }
    // Deleting the chest keeps each case's positions apart from the next case.
    scene.mc().DeleteObject(chest);
  }
}

TEST_F(PairsAndSets, TheSurchargePositionTakesTheObjectsSizeForMinusOneAndBelow) {
  CPO_QX* chest = Chest("c", "M1.Z");
  // A size of -1 or below takes the chest's own size in that axis, while anything above -1,
  // including -0.5 and 0, is kept. So AP2's depth of -1 becomes 500, and the later AP1 call gets
  // 800 and 900 for its -1 and -1.5, with depth 0 kept.
  GetKessaUtil()->SetzeAufpreis(chest, "AP1", -1.0, 0.0, -1.5);
  GetKessaUtil()->SetzeAufpreis(chest, "AP2", -0.5, -1.0, 30.0);

  // Both calls write the same child 101.79, so AP2 replaced AP1 and only one position exists.
  ASSERT_EQ(chest->Children().size(), 1u);
  const CPO_QX* position = chest->Children()[0];
  EXPECT_EQ(position->GetGUID(), "c/101.79");
  EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "AP2");
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
  EXPECT_EQ(position->GetDim(), (QxPoint{-0.5, 500, 30}));
  EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0), -0.5);
  EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Y, 0), 500);
  EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 30);

  GetKessaUtil()->SetzeAufpreis(chest, "AP1", -1.0, 0.0, -1.5);
  EXPECT_EQ(position->GetDim(), (QxPoint{800, 0, 900}));
}

}  // namespace

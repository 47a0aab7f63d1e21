// The fitting insert's evaluation: locks, surcharge-shelf count, set quantity and the division exchange.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaFittingScene.h"

namespace {

class FittingInsert : public KessaFittingTest {
 protected:
  FittingInsert()
      : KessaFittingTest({{"FI1",
                           {{"FI1-ctp",
                             "*~CTP_KESSA_INFOKONSTANTE_L~SETMENGE_LESSOREQUAL~SET3~3\n"
                             "*~CTP_KESSA_INFOKONSTANTE_L~SETMENGE_LESSOREQUAL~SET1~1\n"
                             "*~CTP_KESSA_PAVISK_PLATZIERUNG_VERB_EINTEILUNG_L~L_EINTEILUNG~150#100#~6\n"},
                            {"FI1-aufpreise", "Z0222.0079~WX~0~1000~0~3000\n"}}},
                          {"_global", {{"tabellenarten", "-aufpreise~ZWEIBEREICHE\n"}}}}) {}

  // A cabinet of the type and width holding one insert through a holder.
  CPO_QX* Cabinet(long type = TYPEID_SCHRANK, double width = 1000.0) { return Place(type, "FI1", {width, 600, 2000}); }
  CPO_QX* Insert(CPO_QX* cabinet, const std::string& article = "Z0100.0001") {
    CPO_QX* holder = scene.Place(CLASS_GEOMETRY_PART, "_global", cabinet, {500, 560, 19});
    CPO_QX* insert = Place(TYPEID_SCH_FITTING_INSERT, "FI1", {500, 560, 19}, holder);
    insert->AddString(ATTR_GRAPHIC_NAME, article, true);
    insert->AddString(ATTR_GRAPHIC_NAME_1001, "boden", true);
    return insert;
  }
};

TEST_F(FittingInsert, LocksDeleteTheHolderBeforeAnythingElse) {
  struct Case {
    long type;
    double width;
    const char* feature;
    std::string typeCode;
    bool locked;
  };
  const std::vector<Case> cases = {
      {TYPEID_SCHRANK, 1804.0, FN_KESSA_FITTING_NICHT_PLATZIERBAR_IN_180DX_L, "", true},
      {TYPEID_SCHRANK, 1804.0005, FN_KESSA_FITTING_NICHT_PLATZIERBAR_IN_180DX_L, "", true},
      {TYPEID_SCHRANK, 1805.0, FN_KESSA_FITTING_NICHT_PLATZIERBAR_IN_180DX_L, "", false},
      {TYPEID_VURM_SCHRANK, 1000.0, FN_KESSA_FITTING_GESPERRT_FUER_SCHWEBER_L, "ST", true},
      {TYPEID_VURM_SCHRANK, 1000.0, FN_KESSA_FITTING_GESPERRT_FUER_SCHWEBER_L, "DT", false},
      {TYPEID_TIRN_SCHWEBER, 1000.0, FN_KESSA_FITTING_GESPERRT_FUER_SCHWEBER_L, "DT", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.width) + " " + c.typeCode);
    CPO_QX* cabinet = Cabinet(c.type, c.width);
    cabinet->AddString(ATTR_TYPE_CODE_1, c.typeCode, true);
    CPO_QX* insert = Insert(cabinet);
    insert->F_SL(c.feature, 1);
    Run(insert);
    EXPECT_EQ(insert->GetParentLO()->IsMarkedForDeletion(), c.locked);
    EXPECT_EQ(BodyName(insert, "10.0"), c.locked ? "-" : "boden");
  }
}

TEST_F(FittingInsert, DivisionMaskHidesTheBodyAndRemovesTheHolderAfterThreeRuns) {
  for (long bit : {2L, 1L}) {
    SCOPED_TRACE(bit);
    CPO_QX* insert = Insert(Cabinet());
    insert->F_SS(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_S, "150#100#");
    insert->F_SS(FN_KESSA_FITTING_PLATZIERUNGSTYP_S, "L_EINTEILUNG");
    insert->F_SL(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_BIT_L, bit);
    for (int run = 0; run < 3; ++run) Run(insert);
    EXPECT_EQ(BodyName(insert, "10.0"), bit == 2 ? "-" : "boden");
    EXPECT_FALSE(insert->GetParentLO()->IsMarkedForDeletion());
    Run(insert);
    EXPECT_EQ(insert->GetParentLO()->IsMarkedForDeletion(), bit == 2);
  }
}

TEST_F(FittingInsert, RelevantInsertsEnterTheCabinetsCountOnce) {
  CPO_QX* cabinet = Cabinet();
  std::vector<CPO_QX*> inserts;
  for (int i = 0; i < 3; ++i) {
    inserts.push_back(Insert(cabinet));
    inserts.back()->F_SL(FN_KESSA_FI_SOLL_IST_VERGLEICH_RELEVANT_FACHBOEDEN_L, 1);
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (CPO_QX* insert : inserts) Run(insert);
    EXPECT_EQ(cabinet->F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L), 3);
  }
  for (CPO_QX* insert : inserts) EXPECT_EQ(insert->GetLongLocal(ATTR_SHELF_COUNT_PENDING, 1), 0);
}

TEST_F(FittingInsert, SetQuantityLetsEveryNthInsertOrder) {
  for (const auto& [article, expected] :
       {std::pair{std::string("SET3"), std::vector<bool>{true, false, false, true, false}},
        std::pair{std::string("SET1"), std::vector<bool>{true, true, true, true, true}}}) {
    SCOPED_TRACE(article);
    CPO_QX* cabinet = Cabinet();
    std::vector<CPO_QX*> inserts;
    for (int i = 0; i < 5; ++i) inserts.push_back(Insert(cabinet, article));
    for (CPO_QX* insert : inserts) Run(insert);
    for (CPO_QX* insert : inserts) Run(insert);
    for (std::size_t i = 0; i < inserts.size(); ++i) {
      EXPECT_EQ(PositionText(inserts[i], "100.0") != "-", expected[i]) << i;
    }
  }
}

TEST_F(FittingInsert, DivisionHeightIsTheOrderedHeight) {
  CPO_QX* insert = Insert(Cabinet());
  insert->F_SD(FN_KESSA_FITTING_LOESCHHOEHE_EINTEILUNG_D, 380.0);
  Run(insert);
  const CPO_QX* position = scene.mc().CreateOrGetChildLO(100, 0, insert, CLASS_ARTICLE_POSITION, "_global", nullptr);
  EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0.0), 380.0);
}

TEST_F(FittingInsert, DivisionExchangeKeepsTheArticleWhenTheTableHasNone) {
  struct Case {
    std::string row;
    std::string article;
    bool redBox;
  };
  for (const Case& c : std::vector<Case>{{"WX", "Z0222.0082", true}, {"WE", "Z0222.0082", false}}) {
    SCOPED_TRACE(c.row);
    CPO_QX* insert = Insert(Cabinet(), "Z0222.0082");
    insert->F_SS(FN_KESSA_EINTEILUNG_WECHSEL_ARTNR_S, c.row);
    Run(insert);
    EXPECT_EQ(PositionText(insert, "100.0"), c.article);
    EXPECT_EQ(BodyName(insert, "10.0"), c.redBox ? "Z0222.0082" : "boden");
    EXPECT_EQ(!insert->RedBoxes().empty(), c.redBox);
  }
}

}  // namespace

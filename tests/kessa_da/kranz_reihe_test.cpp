// Crown rows: where the crown of a row of cabinets is cut into pieces, and the plan-crown articles the cabinet where
// the crown starts orders for the doors of its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// Tests two crown-row rules of the Kessa utility. SetzeKranzStosspositionOffset decides whether a
// cabinet's crown is cut at its right end and marks it with the joint-correction feature.
// AufpreisGenlinePlankranz lets the cabinet where a crown starts add plan-crown article positions
// for the doors of its row. Each test places cabinets through the fixture, links them as volume
// neighbours, sets features, runs one rule and reads back the mark or the positions. The tables
// below map construction codes to door counts, door bundles to plan-crown articles, and give only
// PK6 the finish bit 703, which the finish table maps to key 4100703.
const KessaTables kProgramTables = {
    {"P1-ausfuehrungen", "703~4100703\n"},
    {"P1-ctp",
     "*~CTP_KESSA_SCHRANK_TUERENANZAHL_L~T3~~3\n"
     "*~CTP_KESSA_SCHRANK_TUERENANZAHL_L~T17~~17\n"
     "*~CTP_KESSA_SCHRANK_TUERENANZAHL_L~T37~~37\n"
     "*~CTP_KESSA_SCHRANK_TUERENANZAHL_L~T100~~100\n"
     "*~CTP_KESSA_SCHRANK_TUERENANZAHL_L~T101~~101\n"
     "*~CTP_KESSA_SCHRANK_TUERENANZAHL_L~THUGE~~1000000000000000000\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~PLANKRANZ_ARTNR~TUER_1~PK1\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~PLANKRANZ_ARTNR~TUER_2~PK2\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~PLANKRANZ_ARTNR~TUER_3~PK3\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~PLANKRANZ_ARTNR~TUER_6~PK6\n"
     "*~CTP_KESSA_INFOKONSTANTE_S~PLANKRANZ_ARTNR~TUER_16~PK16\n"},
    {"P1-artikel", "PK1~0~~PK~\nPK2~0~~PK~\nPK3~0~~PK~\nPK6~0~~PK~\nPK16~0~~PK~\n"},
    {"P1-q-modellnr", "PKM~PK\n"},
    {"P1-ap", "PK6~QX_AUSFBIT~703\n"},
};

// gtest builds a fresh fixture for each test. Cases inside one test share its scene, so each case
// names its cabinets after itself to keep their ids apart.
class KranzReihe : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ends the test before its body when the tables above produced any error, so a broken table
    // cannot pass as a rule result.
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
  }

  // Places a 600-deep cabinet under the scene root and gives it program code P1, so the rules read
  // the P1 tables. The default type is the base-and-attachment hinged-door class.
  CPO_QX* Cabinet(const std::string& id, double width, long type = TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA,
                  double height = 2200) {
    CPO_QX* cabinet = scene.PlaceNamed(id, type, "kessa", nullptr, {width, 600, height});
    cabinet->AddString(ATTR_PROGRAM_CODE, "P1", true);
    return cabinet;
  }

  // Makes the two cabinets each other's volume neighbours, left and right.
  static void Link(CPO_QX* left, CPO_QX* right) {
    left->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Rechts").AddRow({right->GetGUID()});
    right->GetTableContainer().GetOrCreateTable("Nachbarn_Vol_Links").AddRow({left->GetGUID()});
  }

  // Only the presence of the feature counts as a cut; its value is checked separately where it
  // matters.
  static bool Marked(const CPO_QX* cabinet) {
    return cabinet->FeatureExistsFeatureLocal(FN_KESSA_KRANZANSCHLUSS_STOSS_KORREKTUR_D);
  }

  // The plan-crown positions under the cabinet: sub key and article number.
  static std::vector<std::pair<long, std::string>> PlanCrowns(const CPO_QX* cabinet) {
    std::vector<std::pair<long, std::string>> positions;
    for (const CPO_QX* child : cabinet->Children()) {
      if (!child->IfIsKey(KEY_PLAN_CROWN_SURCHARGE)) continue;
      // Position GUIDs are the cabinet's GUID, then "/4556.", then the sub key; for a cabinet with
      // GUID c1, c1/4556.2 yields 2. std::stol throws on a non-numeric rest, which fails the test.
      const std::string prefix = cabinet->GetGUID() + "/4556.";
      positions.emplace_back(std::stol(child->GetGUID().substr(prefix.size())),
                             child->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""));
    }
    return positions;
  }

  QxTestScene scene;
  KessaTestData data{{{"P1", kProgramTables}}};
};

// The rule runs on each cabinet in row order. Only c2 ends marked, with 0.1, so the 2700 mm row is
// cut at the joint after 1800 mm and neither end cabinet is marked.
TEST_F(KranzReihe, ThreeCabinetsOf900AreCutAfterTheSecond) {
  CPO_QX* c1 = Cabinet("c1", 900);
  CPO_QX* c2 = Cabinet("c2", 900);
  CPO_QX* c3 = Cabinet("c3", 900);
  Link(c1, c2);
  Link(c2, c3);
  for (CPO_QX* cabinet : {c1, c2, c3}) GetKessaUtil()->SetzeKranzStosspositionOffset(cabinet);
  EXPECT_FALSE(Marked(c1));
  EXPECT_EQ(c2->F_GD(FN_KESSA_KRANZANSCHLUSS_STOSS_KORREKTUR_D), 0.1);
  EXPECT_FALSE(Marked(c3));
}

// Each cabinet starts marked with 0.1, so a false expectation also shows that the rule removes a
// mark it does not confirm.
TEST_F(KranzReihe, ALoneCabinetIsCutWhenItsOwnCrownIsTooLong) {
  const struct {
    const char* name;
    const char* formType;
    double width;
    double startShift;
    double endShift;
    double leftOffset;  // QX_CFT_CL
    bool marked;
  } cases[] = {
      {"1971 plus overhangs of 10 is 1991", "", 1971, 10, 10, 0, false},
      {"1972 plus overhangs of 10 is 1992", "", 1972, 10, 10, 0, true},
      // A corner cabinet's crown runs along its free side: depth 2000 - 50 + 30 + 12.
      {"corner cabinet", "1", 900, 0, 12, 50, true},
      {"form type 2", "2", 3000, 0, 0, 0, false},
  };
  // 1971 + 10 + 10 = 1991 stays whole while 1972 + 10 + 10 = 1992 is cut, so the limit lies
  // between those lengths. The corner case also reaches 2000 - 50 + 30 + 12 = 1992, while form
  // type 2 stays whole even at 3000 wide.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* cabinet = Cabinet(c.name, c.width);
    cabinet->SetDimY(2000);
    cabinet->F_SS(QX_CFT, c.formType);
    cabinet->F_SD(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_SP_D, c.startShift);
    cabinet->F_SD(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_EP_D, c.endShift);
    cabinet->F_SD(QX_CFT_CL, c.leftOffset);
    cabinet->F_SD(FN_KESSA_KRANZANSCHLUSS_STOSS_KORREKTUR_D, 0.1);
    GetKessaUtil()->SetzeKranzStosspositionOffset(cabinet);
    EXPECT_EQ(Marked(cabinet), c.marked);
  }
}

TEST_F(KranzReihe, TheRowEndsWhereTheCrownDoesNotContinue) {
  // Middle cabinet 1500 wide: it is cut at its right end only when a 400 left and a 100 right neighbour are in its row.
  const struct {
    const char* name;
    bool leftStartsStraight;
    bool rightStartsStraight;
    long rightType;
    bool marked;
  } cases[] = {
      {"left neighbour where the crown starts belongs to the row", true, false, TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA,
       true},
      {"right neighbour where a crown starts does not", false, true, TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, false},
      {"right neighbour of another class does not", false, false, TYPEID_PO_GLOBAL_DREHTUERSCHRANK, false},
      {"shelf element continues the row", false, false, TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA, true},
  };
  // 400 + 1500 + 100 = 2000 is cut; without the right neighbour only 1900 remains. A
  // straight-start flag ends the row in front of the cabinet that carries it, but not behind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* left = Cabinet(std::string(c.name) + " left", 400);
    CPO_QX* middle = Cabinet(std::string(c.name) + " middle", 1500);
    CPO_QX* right = Cabinet(std::string(c.name) + " right", 100, c.rightType);
    Link(left, middle);
    Link(middle, right);
    if (c.leftStartsStraight) left->F_SL(FN_KESSA_KRANZANSCHLUSS_KRANZSTUECK_GERADE_START_L, 1);
    if (c.rightStartsStraight) right->F_SL(FN_KESSA_KRANZANSCHLUSS_KRANZSTUECK_GERADE_START_L, 1);
    // Only the middle cabinet is evaluated; the neighbours count merely as members of its row.
    GetKessaUtil()->SetzeKranzStosspositionOffset(middle);
    EXPECT_EQ(Marked(middle), c.marked);
  }
}

// Doors in the row: c1 has 2 from hinge side D, c2 has 3 from T3, c3 has 1, so 6 doors give
// article PK6. The article number joins the model PKM from P1-q-modellnr and the article with a
// dot.
TEST_F(KranzReihe, TheStartingCabinetOrdersThePlanCrownForTheDoorsOfItsRow) {
  // An end cap at its start makes c1 the start although a base-and-attachment cabinet stands on its left.
  CPO_QX* before = Cabinet("before", 600);
  CPO_QX* c1 = Cabinet("c1", 900);
  CPO_QX* c2 = Cabinet("c2", 900);
  CPO_QX* c3 = Cabinet("c3", 900, TYPEID_DREHER);  // a cabinet of any class continues the row
  Link(before, c1);
  Link(c1, c2);
  Link(c2, c3);
  c1->F_SS(FN_KESSA_KRANZANSCHLUSS_TYP_START_S, "ABSCHLUSS");
  c1->AddString(ATTR_HINGE_SIDE, "D", true);     // two doors
  c2->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "T3");  // three doors; c3 has one
  GetKessaUtil()->AufpreisGenlinePlankranz(c1);

  // One position with sub key 1: it has the cabinet's size, quantity 1, kind 0 and x dimension 0.
  ASSERT_EQ(PlanCrowns(c1), (std::vector<std::pair<long, std::string>>{{1, "PKM.PK6"}}));
  const CPO_QX* position = c1->GetChild(0);
  EXPECT_EQ(position->GetTypeId(), CLASS_ARTICLE_POSITION);
  EXPECT_EQ(position->GetDim(), c1->GetDim());
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_KIND, -1), 0);
  EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), 0.0);
  // PK6 carries finish bit 703, and P1-ausfuehrungen maps 703 to this key.
  EXPECT_TRUE(position->IfIsKey(4100703));  // the property keys of the plan-crown article

  // A cabinet with a base-and-attachment cabinet of its height on the left does not start the crown.
  GetKessaUtil()->AufpreisGenlinePlankranz(c2);
  EXPECT_TRUE(PlanCrowns(c2).empty());
}

// Only a base-and-attachment cabinet of the same height on the left means the crown starts further left.
TEST_F(KranzReihe, TheCrownStartsUnlessASameHeightBaseAndAttachmentCabinetStandsLeft) {
  const struct {
    const char* name;
    long leftType;
    double leftHeight;
    bool starts;
  } cases[] = {
      {"GA cabinet", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, 2200, false},
      {"GA shelf element", TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA, 2200, false},
      {"MURVEN GA cabinet", TYPEID_MURVEN_GA_DREHTUERSCHRANK, 2200, false},
      {"lower GA cabinet", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, 2000, true},
      {"taller GA cabinet", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, 2200.01, true},
      {"cabinet of another class", TYPEID_DREHER, 2200, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* cabinet = Cabinet(c.name, 900);
    // The neighbour is placed and linked as c.name plus " left" in one step.
    Link(Cabinet(std::string(c.name) + " left", 600, c.leftType, c.leftHeight), cabinet);
    GetKessaUtil()->AufpreisGenlinePlankranz(cabinet);
    // The 2200.01 case shows that heights are compared with no tolerance as large as 0.01.
    EXPECT_EQ(PlanCrowns(cabinet).size(), c.starts ? 1u : 0u);
  }
}

// Doors are split into bundles of 16 plus a remainder. T17 gives 16 + 1. T37 gives 16 + 16 + 5,
// and with no TUER_5 article only sub keys 1 and 2 exist. T100 gives six bundles of 16, and the
// remainder of 4 has no article.
TEST_F(KranzReihe, DoorsAreBundledBySixteen) {
  const struct {
    const char* construction;
    std::vector<std::pair<long, std::string>> positions;
  } cases[] = {
      {"T17", {{1, "PKM.PK16"}, {2, "PKM.PK1"}}},
      // No article for a bundle of 5: no position, and its number is not given to another.
      {"T37", {{1, "PKM.PK16"}, {2, "PKM.PK16"}}},
      {"T100", {{1, "PKM.PK16"}, {2, "PKM.PK16"}, {3, "PKM.PK16"}, {4, "PKM.PK16"}, {5, "PKM.PK16"}, {6, "PKM.PK16"}}},
      // More doors than a cabinet has: a data fault, logged, and the cabinet counts as one door.
      {"T101", {{1, "PKM.PK1"}}},
      {"THUGE", {{1, "PKM.PK1"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.construction);
    CPO_QX* cabinet = Cabinet(c.construction, 900);
    cabinet->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, c.construction);
    GetKessaUtil()->AufpreisGenlinePlankranz(cabinet);
    EXPECT_EQ(PlanCrowns(cabinet), c.positions);
  }
  // The log collects the lines of every case above in the shared scene.
  const auto& log = scene.recorder().LogLines();
  const auto refused = [&](const std::string& count, const std::string& guid) {
    return std::count(log.begin(), log.end(),
                      "KessaUtil::AufpreisGenlinePlankranz TUERENANZAHL " + count + " von " + guid +
                          " ueber 100: als 1 Tuer gezaehlt");
  };
  // Each refused count is logged exactly once, and 100 itself is accepted, so the limit is
  // inclusive.
  EXPECT_EQ(refused("101", "T101"), 1);
  EXPECT_EQ(refused("1000000000000000000", "THUGE"), 1);
  EXPECT_EQ(refused("100", "T100"), 0);
}

// A GA cabinet with hinge side D counts 2 doors. In the class without GA, front-controller
// children set the count when there are any, otherwise the hinge does. A right GA neighbour of the
// same 2200 height joins the row and adds its 1 door, while one 1000 high does not.
TEST_F(KranzReihe, DoorCountsOfTheRowMembers) {
  const struct {
    const char* name;
    long type;
    const char* hinge;
    int controllers;
    double neighbourHeight;
    const char* article;
  } cases[] = {
      {"double-hinged", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "D", 0, 1000, "PKM.PK2"},
      {"controllers win over the hinge", TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "D", 3, 1000, "PKM.PK3"},
      {"no controllers", TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "D", 0, 1000, "PKM.PK2"},
      {"same-height neighbour adds its door", TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "D", 0, 2200, "PKM.PK3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* cabinet = Cabinet(c.name, 900, c.type);
    cabinet->AddString(ATTR_HINGE_SIDE, c.hinge, true);
    for (int i = 0; i < c.controllers; ++i) {
      // Controllers are plain volumes placed under the cabinet and keyed as hinged-door front
      // controllers.
      scene.Place(CLASS_PLAIN_VOLUME, "_global", cabinet)->AddKey(TYPEID_JT_DREHTUER_FRONT_CONTROLLER);
    }
    Link(cabinet, Cabinet(std::string(c.name) + " right", 600, TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, c.neighbourHeight));
    GetKessaUtil()->AufpreisGenlinePlankranz(cabinet);
    EXPECT_EQ(PlanCrowns(cabinet), (std::vector<std::pair<long, std::string>>{{1, c.article}}));
  }
}

}  // namespace

// The VURM and GLUV top units (the cabinet below gives body and direction, units of one article pair up) and the TV
// top unit, wall board, hanging element and TV panel (model numbers by program, outline, article query, option).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BeimoebelScene.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Adds VURM cabinets with beds, and top units placed on or away from them, to the shared scene.
class AufsatzTest : public BeimoebelScene {
 protected:
  // A VURM add-on cabinet 600 wide at x with the VURM beds beside it that the flags ask for.
  CPO_QX* Cabinet(const std::string& id, double x, bool bedLeft, bool bedRight = false,
                  long type = TYPEID_BEIMOEBEL_VURM_SCHRANK) {
    // Beds are 1000 wide and touch the 600 wide cabinet: one ends at x, the other starts at x +
    // 600.
    if (bedLeft) Other(id + "-bl", TYPEID_BEIMOEBEL_VURM_BETT, {1000, 2000, 400}, {x - 1000, 0, 0});
    if (bedRight) Other(id + "-br", TYPEID_BEIMOEBEL_VURM_BETT, {1000, 2000, 400}, {x + 600, 0, 0});
    return Piece(id, type, "GL1", {600, 400, 700}, {x, 0, 0});
  }
  // Units are 400 high, and a unit at z 700 stands on a 700 high cabinet. They default to article
  // AU1 so that units pair up by article.
  CPO_QX* Unit(const std::string& id, long type, QxPoint pos, const std::string& article = "AU1", double width = 600) {
    return Piece(id, type, "GL1", {width, 400, 400}, pos, article);
  }
  static std::string Direction(const CPO_QX* unit) { return unit->F_GS(FN_KESSA_GLUV_AUFSATZ_RICHTUNG_S); }
  static long PairFlag(const CPO_QX* unit) { return unit->GetLongLocal(ATTR_SET_ARTICLE_FLAG, 0); }
  static const CPO_QX* Body(const CPO_QX* unit) { return KessaChild(unit, "10.0"); }
};

// The global text that an unpaired unit receives.
const std::vector<std::string> kLeftover{"Artikel ohne Partner"};

// u2 and u3 stand on cabinets with a bed on the left and turn right-handed, while u1 stands alone
// and stays left-handed. u2 pairs with u1 and gets flag 1, while u1 gets 0. u3 finds no free
// left-hand unit, so it has no flag and gets the leftover text.
TEST_F(AufsatzTest, VurmPairsRightHandUnitsWithLeftHandOnes) {
  Cabinet("c2", 3000, true);
  Cabinet("c3", 6000, true);
  CPO_QX* left = Unit("u1", TYPEID_BEIMOEBEL_VURM_AUFSATZ, {20000, 0, 0});
  CPO_QX* right = Unit("u2", TYPEID_BEIMOEBEL_VURM_AUFSATZ, {3000, 0, 700});
  CPO_QX* secondRight = Unit("u3", TYPEID_BEIMOEBEL_VURM_AUFSATZ, {6000, 0, 700});
  CPO_QX* otherArticle = Unit("u4", TYPEID_BEIMOEBEL_VURM_AUFSATZ, {23000, 0, 0}, "AU2");
  // The units read each other's directions as their last evaluation left them: the second pass sees them all.
  Pass();
  Pass();
  EXPECT_EQ(Direction(left), "L");
  EXPECT_EQ(Direction(right), "R");
  EXPECT_EQ(Direction(secondRight), "R");
  EXPECT_EQ(PairFlag(left), 0);
  EXPECT_TRUE(left->AdditionalTexts().empty());
  EXPECT_EQ(PairFlag(right), 1);
  EXPECT_TRUE(right->AdditionalTexts().empty());
  EXPECT_FALSE(secondRight->ExistsLongLocal(ATTR_SET_ARTICLE_FLAG));
  EXPECT_EQ(secondRight->AdditionalTexts(), kLeftover);
  // Alone with its article, a left-hand unit is left over.
  EXPECT_EQ(otherArticle->AdditionalTexts(), kLeftover);
  EXPECT_EQ(PairFlag(otherArticle), 0);
}

// Two left-hand units do not pair with each other. Neither gets a flag, and both get the leftover
// text.
TEST_F(AufsatzTest, VurmTwoLeftHandUnitsAreBothLeftOver) {
  CPO_QX* first = Unit("u1", TYPEID_BEIMOEBEL_VURM_AUFSATZ, {0, 0, 0});
  CPO_QX* second = Unit("u2", TYPEID_BEIMOEBEL_VURM_AUFSATZ, {3000, 0, 0});
  Pass();
  for (const CPO_QX* unit : {first, second}) {
    EXPECT_EQ(unit->AdditionalTexts(), kLeftover);
    EXPECT_FALSE(unit->ExistsLongLocal(ATTR_SET_ARTICLE_FLAG));
  }
}

// The AU2 unit, placed between u0 and u1, does not break the count for AU1. Flags run 0, 1, 0 in
// placement order, and the odd third unit gets no leftover text.
TEST_F(AufsatzTest, GluvFlagsEverySecondUnitOfAnArticle) {
  std::vector<CPO_QX*> units;
  for (int i = 0; i < 3; ++i) {
    units.push_back(Unit("u" + std::to_string(i), TYPEID_BEIMOEBEL_GLUV_AUFSATZ, {3000.0 * i, 0, 0}));
    if (i == 0) Unit("x", TYPEID_BEIMOEBEL_GLUV_AUFSATZ, {20000, 0, 0}, "AU2");
  }
  Pass();
  EXPECT_EQ(PairFlag(units[0]), 0);
  EXPECT_EQ(PairFlag(units[1]), 1);
  EXPECT_EQ(PairFlag(units[2]), 0);
  EXPECT_TRUE(units[2]->AdditionalTexts().empty());
}

TEST_F(AufsatzTest, CabinetBelowGivesBodyAndDirection) {
  struct Case {
    const char* name;
    bool bedLeft;
    bool bedRight;
    long cabinetType;
    const char* direction;
    double bodyWidth;
    double bodyX;
  };
  // Each unit is 1000 wide and overhangs its cabinet by 100 on the left.
  const Case cases[] = {
      {"bed on the left only", true, false, TYPEID_BEIMOEBEL_VURM_SCHRANK, "R", 600, 100},
      {"beds on both sides", true, true, TYPEID_BEIMOEBEL_VURM_SCHRANK, "L", 600, 100},
      {"no bed", false, false, TYPEID_BEIMOEBEL_VURM_SCHRANK, "L", 600, 100},
      {"a cabinet of another line", true, false, TYPEID_BEIMOEBEL_GLUV_SCHRANK, "L", 1000, 0},
  };
  std::vector<CPO_QX*> units;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const double x = 5000.0 * static_cast<double>(i);
    Cabinet("c" + std::to_string(i), x, cases[i].bedLeft, cases[i].bedRight, cases[i].cabinetType);
    units.push_back(Unit("u" + std::to_string(i), TYPEID_BEIMOEBEL_VURM_AUFSATZ, {x - 100, 0, 700}, "AU1", 1000));
  }
  Pass();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(Direction(units[i]), cases[i].direction);
    EXPECT_DOUBLE_EQ(Body(units[i])->GetDimX(), cases[i].bodyWidth);
    EXPECT_DOUBLE_EQ(Body(units[i])->GetPosX(), cases[i].bodyX);
    EXPECT_EQ(units[i]->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "M1.AU1");
  }
}

// HostRun on a single object skips the pass that fills neighbour tables. The unit keeps direction
// L and its full body, and no diagnostic is recorded.
TEST_F(AufsatzTest, WithoutTheBottomTableTheUnitStandsOnNothing) {
  CPO_QX* unit = Unit("u", TYPEID_BEIMOEBEL_VURM_AUFSATZ, {0, 0, 700});
  scene.mc().HostRun(unit);
  EXPECT_EQ(unit->GetTableContainer().GetTablePointer("Nachbarn_Unten"), nullptr);
  EXPECT_EQ(Direction(unit), "L");
  EXPECT_DOUBLE_EQ(Body(unit)->GetDimX(), 600.0);
  EXPECT_DOUBLE_EQ(Body(unit)->GetPosX(), 0.0);
  EXPECT_TRUE(scene.recorder().Diagnostics().empty());
}

class TvTest : public BeimoebelScene {
 protected:
  // Units are 1200 x 400 x 600 with the handle finish "griff_chrom", the third finish of model
  // number T3.
  CPO_QX* Unit(const std::string& id, long type, const std::string& program, double x,
               const std::string& article = "A1") {
    CPO_QX* unit = Piece(id, type, program, {1200, 400, 600}, {x, 0, 0}, article);
    unit->AddString(BeimoebelFinishKey(514), "griff_chrom", true);
    return unit;
  }
  static std::string Complete(const CPO_QX* unit) { return unit->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""); }
  // The outline is read through the CPO_MASTERPO print polyline as its vertex points.
  static std::vector<QxPoint> Outline(CPO_QX* unit) {
    std::vector<QxPoint> points;
    for (const QxPolylineVertex& v : static_cast<CPO_MASTERPO*>(unit)->GetPrintPolyline().Vertices()) {
      points.push_back(v.point);
    }
    return points;
  }
};

// Expected: a KE3W TV top unit in KE3W and a wall board in KX1 find T3, while a KE3W TV top unit
// in KX1 and a hanging element find M1. Every piece keeps the 514 key. Only the hanging element
// has no handle material feature, and each body is named after the article.
TEST_F(TvTest, ModelNumbersByProgramAndClass) {
  struct Case {
    long type;
    const char* program;
    const char* complete;
    bool handleMaterial;
  };
  // "T3" needs the handle as third finish; "M1" is found without it.
  const Case cases[] = {
      {TYPEID_BEIMOEBEL_KE3W_TVAUFSATZ, "KE3W", "T3.A1", true},
      {TYPEID_BEIMOEBEL_KE3W_TVAUFSATZ, "KX1", "M1.A1", true},
      {TYPEID_BEIMOEBEL_KE3W_WANDBOARD, "KX1", "T3.A1", true},
      {TYPEID_BEIMOEBEL_SOLT_HAENGEELEMENT, "KX1", "M1.A1", false},
  };
  std::vector<CPO_QX*> units;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    units.push_back(Unit("t" + std::to_string(i), cases[i].type, cases[i].program, 3000.0 * i));
  }
  Pass();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Complete(units[i]), cases[i].complete);
    EXPECT_TRUE(units[i]->IfIsKey(BeimoebelFinishKey(514)));
    EXPECT_EQ(units[i]->FeatureExistsFeatureLocal(FN_KESSA_GRIFFMATERIAL_S), cases[i].handleMaterial);
    EXPECT_EQ(KessaChild(units[i], "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "A1");
  }
}

// ATTR_DOUBLE_4001155 set to 450 lowers the outline's top from the height 600 to 450. A wall board
// gets no outline at all.
TEST_F(TvTest, TvTopUnitOutlineEndsAtTheOutlineHeight) {
  CPO_QX* high = Unit("t1", TYPEID_BEIMOEBEL_KE3W_TVAUFSATZ, "KE3W", 0);
  high->AddDouble(ATTR_DOUBLE_4001155, 450.0, true);
  CPO_QX* plain = Unit("t2", TYPEID_BEIMOEBEL_KE3W_TVAUFSATZ, "KE3W", 3000);
  CPO_QX* board = Unit("t3", TYPEID_BEIMOEBEL_KE3W_WANDBOARD, "KE3W", 6000);
  Pass();
  EXPECT_EQ(Outline(high), (std::vector<QxPoint>{{0, 0, 0}, {1200, 400, 450}}));
  EXPECT_EQ(Outline(plain), (std::vector<QxPoint>{{0, 0, 0}, {1200, 400, 600}}));
  EXPECT_TRUE(Outline(board).empty());
}

// Article A1 with front "hgweiss" (family "hg") finds "AX1" in q-artnr, while A2 finds nothing and
// keeps its own number. The option article adds child "10.1" and one position "M1.OPT1". Without
// an option there is no such child and no position, yet both panels carry the option key.
TEST_F(TvTest, TvPanelArticleQueryAndOption) {
  CPO_QX* found = Unit("p1", TYPEID_BEIMOEBEL_DEMB_TVPANEEL, "GL1", 0);
  found->AddString(ATTR_PANEL_OPTION_ARTICLE, "OPT1", true);
  CPO_QX* notFound = Unit("p2", TYPEID_BEIMOEBEL_DEMB_TVPANEEL, "GL1", 3000, "A2");
  Pass();
  EXPECT_EQ(Complete(found), "M1.AX1");
  EXPECT_EQ(KessaChild(found, "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "A1");
  EXPECT_EQ(found->F_GS(FN_KESSA_FRONTOBERFLAECHE_S), "hg");
  EXPECT_EQ(KessaChild(found, "10.1")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "OPT1");
  EXPECT_EQ(KessaPositions(found), (std::set<KessaPosition>{{"101.65753", "M1.OPT1", 1}}));
  EXPECT_TRUE(found->IfIsKey(ATTR_PANEL_OPTION_ARTICLE));
  EXPECT_EQ(Complete(notFound), "M1.A2");
  EXPECT_TRUE(notFound->IfIsKey(ATTR_PANEL_OPTION_ARTICLE));
  EXPECT_EQ(KessaChild(notFound, "10.1"), nullptr);
  EXPECT_TRUE(KessaPositions(notFound).empty());
}

}  // namespace

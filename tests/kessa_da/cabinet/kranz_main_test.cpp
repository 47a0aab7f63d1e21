// The main crown: returns at the free ends of the row by crown type, their crown-section positions and pairing, the
// fixed pieces of reduced and diagonal crowns, corner lines, shelf crowns and the end piece.
#include <gtest/gtest.h>

#include <string>

#include "KessaCabinetScene.h"
#include "qx/diag/QxRecorder.h"

namespace {

// Each crown comes with its own cabinet; the running counter keeps the GUIDs apart, and the cases
// are placed 5000 apart so no crown sees another as its neighbour.
class KranzMain : public KessaCabinetTest {
 protected:
  // A crown of the article (its program row gives the crown type) on a cabinet 1000 x 580 x 2000 at x, in the place
  // of the row, with the crown finish.
  CPO_QX* Crown(const std::string& article, const std::string& place, double x = 0.0,
                const std::string& finish = "kranz_1", long masterType = TYPEID_SCHRANK) {
    // The counter gives each call its own pair of GUIDs, "m" + n for the cabinet and "k" + n for
    // the crown.
    const std::string n = std::to_string(next_++);
    CPO_QX* master = Place("m" + n, {1000, 580, 2000}, {x, 0, 0}, "S100", masterType);
    // The crown finish is set on the cabinet; its value chooses between crown pieces, an end
    // piece, or nothing.
    master->AddString(kCrownKey, finish, true);
    // The place in the row decides which ends are free: AE is a free single element, AE_L the left
    // end, AE_R the right end and ZE a middle element.
    master->F_SS(FN_KESSA_ABSCHLUSS_ZWISCHENBAU_ELEMENT_S, place);
    // The row model number is the prefix of every ordered article, as in "WK10.9Z5A".
    master->F_SS(FN_KESSA_SCHRANKREIHE_MODNR_S, "WK10");
    return Place("k" + n, {1000, 580, 2000}, {}, article, TYPEID_SCH_KRANZMAIN, master);
  }

  static bool HasChild(const CPO_QX* crown, const std::string& pair) { return KessaChild(crown, pair) != nullptr; }
  // A flag that was never written, or that was taken away, reads as -1.
  static long Flag(const CPO_QX* crown, long id) { return crown->GetLongLocal(id, -1); }

  int next_ = 0;
};

// A lone rectangular crown gets a return on each side, but only one ordered position, 180.0, for
// the left return.
TEST_F(KranzMain, SingleRectCrownHasBothReturnsOneOrderedReturnAndBothFlags) {
  CPO_QX* crown = Crown("KR100", "AE");
  Run(crown);
  const CPO_QX* left = KessaChild(crown, "60.0");
  const CPO_QX* right = KessaChild(crown, "70.0");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "kranzretoure_l");
  // The return is 50 wide and 560 deep, standing 20 back from the front, so the right return
  // stands at 1000 - 50 = 950.
  EXPECT_EQ(left->GetDim(), (QxPoint{50, 560, 28}));
  EXPECT_EQ(left->GetPos(), (QxPoint{0, 20, 2000}));
  EXPECT_TRUE(left->IfIsKey(KEY_4002023));
  EXPECT_EQ(right->GetPos(), (QxPoint{950, 20, 2000}));
  EXPECT_TRUE(right->IfIsKey(KEY_4002024));
  EXPECT_EQ(KessaPositions(crown), (std::set<KessaPosition>{{"180.0", "WK10.9Z5A", 1}}));
  EXPECT_EQ(Flag(crown, ATTR_CROWN_RETURN_LEFT), 1);
  EXPECT_EQ(Flag(crown, ATTR_CROWN_RETURN_RIGHT), 1);
  // The crown also produces exactly one generated line.
  EXPECT_EQ(crown->GetGenLines().size(), 1u);

  const CPO_QX* position = KessaChild(crown, "180.0");
  EXPECT_TRUE(position->IfIsKey(KEY_CROWN_SECTION));
  EXPECT_EQ(position->GetStringLocal(ATTR_CROWN_SECTION_TEXT, ""), "cpp_ruecklaeufer");
  EXPECT_DOUBLE_EQ(position->GetDoubleLocal(ATTR_CROWN_SECTION_LENGTH, 0), 560.0);
  EXPECT_DOUBLE_EQ(position->GetDoubleLocal(ATTR_CROWN_SECTION_D2, 0), 50.0);
}

// Counting the right return as a partner needs a second run, because on the first run the left
// return's position is made before the right return exists.
TEST_F(KranzMain, LeftReturnCountsItsPartnerRightReturn) {
  CPO_QX* crown = Crown("KR100", "AE");
  // A value on the cabinet that changes the second-run length from 560 to 380.
  crown->GetParentLO()->F_SD(QX_CFT_CR, 400.0);
  Run(crown);  // the right return is made after the left one's position: no partner yet
  const CPO_QX* position = KessaChild(crown, "180.0");
  EXPECT_EQ(position->GetLongLocal(ATTR_CROWN_SECTION_COUNT, 0), 1);
  EXPECT_DOUBLE_EQ(position->GetDoubleLocal(ATTR_CROWN_SECTION_4001218, 0), 560.0);
  Run(crown);
  EXPECT_EQ(position->GetLongLocal(ATTR_CROWN_SECTION_COUNT, 0), 2);
  EXPECT_DOUBLE_EQ(position->GetDoubleLocal(ATTR_CROWN_SECTION_4001218, 0), 380.0);
}

// A shelf unit ending exactly at the crown's left side stops the left return; a left flag is still
// written only beside the 400 deep shelf, and no case orders a return position.
TEST_F(KranzMain, RectCrownBesideAShelfCrown) {
  const struct {
    double shelfDepth;
    bool leftReturn;
    long leftFlag;
  } cases[] = {{580, false, -1}, {570, false, -1}, {400, false, 1}};
  for (const auto& c : cases) {
    // Cases stand 5000 apart, and the shelf unit sits in the 600 just left of its crown.
    const double x = 5000.0 * next_;
    Place("shelf" + std::to_string(next_), {600, c.shelfDepth, 2000}, {x - 600, 0, 0}, "R100", TYPEID_SCH_REGAL);
    CPO_QX* crown = Crown("KR100", "AE", x);
    Run(crown);
    EXPECT_EQ(HasChild(crown, "60.0"), c.leftReturn) << c.shelfDepth;
    EXPECT_FALSE(HasChild(crown, "180.0")) << c.shelfDepth;
    EXPECT_EQ(Flag(crown, ATTR_CROWN_RETURN_LEFT), c.leftFlag) << c.shelfDepth;
    EXPECT_TRUE(HasChild(crown, "70.0")) << c.shelfDepth;
  }
}

// Return flags set in advance are cleared where the place has no free end, so they read -1 after
// the run.
TEST_F(KranzMain, RectCrownReturnsOnlyAtTheEndsOfTheRow) {
  const struct {
    const char* place;
    bool left, right;
  } cases[] = {{"ZE", false, false}, {"AE_L", true, false}, {"AE_R", false, true}};
  for (const auto& c : cases) {
    CPO_QX* crown = Crown("KR100", c.place, 5000.0 * next_);
    crown->AddLong(ATTR_CROWN_RETURN_LEFT, 1, true);
    crown->AddLong(ATTR_CROWN_RETURN_RIGHT, 1, true);
    Run(crown);
    EXPECT_EQ(HasChild(crown, "60.0"), c.left) << c.place;
    EXPECT_EQ(HasChild(crown, "70.0"), c.right) << c.place;
    EXPECT_EQ(Flag(crown, ATTR_CROWN_RETURN_LEFT), c.left ? 1 : -1) << c.place;
    EXPECT_EQ(Flag(crown, ATTR_CROWN_RETURN_RIGHT), c.right ? 1 : -1) << c.place;
  }
}

// Each diagonal crown orders one fixed piece 180.3, with a 75 allowance; its end types follow the
// place: AE gives 1/1, ZE 2/2 and AE_R 2/1.
TEST_F(KranzMain, DiagonalCrownOrdersItsFixedPiece) {
  const struct {
    const char* article;  // SD100 has the fixed fascia 9Z4A, SD200 none
    const char* place;
    const char* ordered;
    double length;
    long endLeft, endRight;
  } cases[] = {
      {"SD100", "AE", "WK10.9Z4A", 1052.0, 1, 1},
      {"SD100", "ZE", "WK10.9Z4A", 1052.0, 2, 2},
      {"SD200", "AE_R", "WK10.", 578.0, 2, 1},
  };
  for (const auto& c : cases) {
    CPO_QX* crown = Crown(c.article, c.place, 5000.0 * next_);
    // This string becomes the graphic of the crown body 10.0.
    crown->AddString(ATTR_STRING_14099, "kranz_diag_body", true);
    Run(crown);
    const CPO_QX* piece = KessaChild(crown, "180.3");
    ASSERT_NE(piece, nullptr) << c.article << c.place;
    // With no fixed fascia, SD200 orders just the row model number and a dot.
    EXPECT_EQ(piece->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.ordered);
    EXPECT_DOUBLE_EQ(piece->GetDoubleLocal(ATTR_CROWN_SECTION_LENGTH, 0), c.length);
    EXPECT_DOUBLE_EQ(piece->GetDoubleLocal(ATTR_CROWN_SECTION_D2, 0), 75.0);
    EXPECT_EQ(piece->GetLongLocal(ATTR_CROWN_SECTION_END_LEFT, 0), c.endLeft) << c.place;
    EXPECT_EQ(piece->GetLongLocal(ATTR_CROWN_SECTION_END_RIGHT, 0), c.endRight) << c.place;
    EXPECT_EQ(piece->GetLongLocal(ATTR_CROWN_SECTION_FLAG_LEFT, 0), 1);
    EXPECT_EQ(piece->GetLongLocal(ATTR_CROWN_SECTION_FLAG_RIGHT, 0), 1);
    EXPECT_EQ(KessaChild(crown, "10.0")->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "kranz_diag_body");
    // Diagonal crowns make no generated line.
    EXPECT_EQ(crown->GetGenLines().size(), 0u);
  }
}

// The reduced crown's hand, taken from the cabinet's type code 5, picks the fixed piece: R_LI
// gives 9Z3A, R_RE gives 9Z3B, and N gives no suffix and writes no ends or shapes.
TEST_F(KranzMain, ReducedCrownPieceFollowsItsHand) {
  const struct {
    const char* hand;
    const char* place;
    const char* ordered;
    long endLeft, endRight, shapeLeft, shapeRight;  // -1: not written
  } cases[] = {
      {"R_LI", "AE_L", "WK10.9Z3A", 1, 2, 2, 3},
      {"R_LI", "ZE", "WK10.9Z3A", 1, 1, 2, 3},
      {"R_RE", "AE_R", "WK10.9Z3B", 2, 1, 3, 2},
      {"N", "ZE", "WK10.", -1, -1, -1, -1},
  };
  for (const auto& c : cases) {
    CPO_QX* crown = Crown("SU100", c.place, 5000.0 * next_);
    crown->GetParentLO()->AddString(ATTR_TYPE_CODE_5, c.hand, true);
    Run(crown);
    const CPO_QX* piece = KessaChild(crown, "180.2");
    ASSERT_NE(piece, nullptr) << c.hand;
    EXPECT_EQ(piece->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), c.ordered);
    // The fixed piece is always ordered at 531, whatever the hand or place.
    EXPECT_DOUBLE_EQ(piece->GetDoubleLocal(ATTR_CROWN_SECTION_LENGTH, 0), 531.0);
    EXPECT_EQ(piece->GetLongLocal(ATTR_CROWN_SECTION_END_LEFT, -1), c.endLeft) << c.hand << c.place;
    EXPECT_EQ(piece->GetLongLocal(ATTR_CROWN_SECTION_END_RIGHT, -1), c.endRight) << c.hand << c.place;
    EXPECT_EQ(piece->GetLongLocal(ATTR_CROWN_SECTION_FLAG_LEFT, -1), c.shapeLeft) << c.hand << c.place;
    EXPECT_EQ(piece->GetLongLocal(ATTR_CROWN_SECTION_FLAG_RIGHT, -1), c.shapeRight) << c.hand << c.place;
  }
}

// On a reduced crown the board returns stand on the free side of the hand; the left one takes its
// depth from the cabinet value, and only the left one orders a position.
TEST_F(KranzMain, BoardReturnsOfAReducedCrownCoverTheSideDepths) {
  CPO_QX* crown = Crown("SU100", "AE_L");
  crown->GetParentLO()->AddString(ATTR_TYPE_CODE_5, "R_LI", true);
  // The left board return takes this 450 as its depth; the ordered position length is 430.
  crown->GetParentLO()->F_SD(QX_CFT_CL, 450.0);
  Run(crown);
  const CPO_QX* left = KessaChild(crown, "80.0");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "kranzretoure_redu_R_LI_L_K");
  EXPECT_EQ(left->GetDim(), (QxPoint{1000, 580, 16}));
  EXPECT_EQ(left->GetPos(), (QxPoint{0, 16, 0}));
  EXPECT_DOUBLE_EQ(left->GetDoubleLocal(ATTR_4001206, 0), 450.0);
  EXPECT_FALSE(HasChild(crown, "90.0"));
  const CPO_QX* position = KessaChild(crown, "180.1");
  ASSERT_NE(position, nullptr);
  EXPECT_DOUBLE_EQ(position->GetDoubleLocal(ATTR_CROWN_SECTION_LENGTH, 0), 430.0);

  CPO_QX* right = Crown("SU100", "AE_R", 5000.0);
  right->GetParentLO()->AddString(ATTR_TYPE_CODE_5, "R_RE", true);
  Run(right);
  const CPO_QX* board = KessaChild(right, "90.0");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "kranzretoure_redu_R_RE_R");
  EXPECT_EQ(board->GetPos(), (QxPoint{-16, 0, 0}));
  // Without a cabinet value the right board return takes the cabinet depth of 580.
  EXPECT_DOUBLE_EQ(board->GetDoubleLocal(ATTR_4001206, 0), 580.0);
  EXPECT_FALSE(HasChild(right, "180.1"));
}

// The corner name on the cabinet gives the corner side: 1 for kranz_eck_rec_li, 2 for
// kranz_eck_rec_re, and no side for any other name.
TEST_F(KranzMain, CornerCrownDrawsTheCornerLineAndItsReturn) {
  const struct {
    const char* corner;
    const char* place;
    long side;
    const char* returnPair;  // "" for none
    bool ordered;
  } cases[] = {
      {"kranz_eck_rec_li", "AE", 1, "60.1", true},
      {"kranz_eck_rec_li", "AE_R", 1, "", false},
      {"kranz_eck_rec_re", "AE_R", 2, "70.1", false},
      {"other", "AE", -1, "", false},
  };
  for (const auto& c : cases) {
    CPO_QX* crown = Crown("SE100", c.place, 5000.0 * next_);
    crown->GetParentLO()->AddString(ATTR_STRING_4001, c.corner, true);
    Run(crown);
    EXPECT_EQ(Flag(crown, ATTR_CROWN_CORNER_SIDE), c.side) << c.corner << c.place;
    // Only a corner crown with a side draws a generated line, the corner line.
    EXPECT_EQ(crown->GetGenLines().size(), c.side > 0 ? 1u : 0u) << c.corner;
    // An empty return pair skips the check for a return.
    if (*c.returnPair != 0) {
      EXPECT_TRUE(HasChild(crown, c.returnPair)) << c.corner << c.place;
    }
    EXPECT_EQ(HasChild(crown, "180.1"), c.ordered) << c.corner << c.place;
  }
}

// Free sides act as bits in these cases: 1 frees the left side, 2 the right, 3 both; the right
// position can be turned off while the right return is still drawn.
TEST_F(KranzMain, ShelfCrownReturnsOnItsFreeSides) {
  const struct {
    long freeSides;
    long rightNotOrdered;
    bool left, right;
    const char* positions;  // the position pairs made
  } cases[] = {
      {0, 0, false, false, ""}, {1, 0, true, false, "181.1"}, {2, 0, false, true, "182.1"},
      {2, 1, false, true, ""},  {3, 0, true, true, "181.1"},
  };
  const CPO_QX* lone = nullptr;
  for (const auto& c : cases) {
    // The crown sits on a shelf unit, not on a cabinet, which makes it a shelf crown.
    CPO_QX* crown = Crown("KRR100", "AE", 5000.0 * next_, "kranz_1", TYPEID_SCH_REGAL);
    crown->GetParentLO()->F_SL(FN_KESSA_REGAL_FREIE_SEITEN_L, c.freeSides);
    crown->GetParentLO()->F_SL(FN_KESSA_RETOURE_RECHTS_NICHT_AUSWERTEN_L, c.rightNotOrdered);
    Run(crown);
    EXPECT_EQ(HasChild(crown, "61.0"), c.left) << c.freeSides;
    EXPECT_EQ(HasChild(crown, "71.1"), c.right) << c.freeSides;
    std::string made;
    // The pair names are joined, so an empty string means no position was made.
    for (const KessaPosition& p : KessaPositions(crown)) made += std::get<0>(p);
    EXPECT_EQ(made, c.positions) << c.freeSides << c.rightNotOrdered;
    EXPECT_EQ(crown->GetGenLines().size(), 1u);
    // Keep the position of the case where only the right side is free, to check it once the loop
    // is done.
    if (std::string(c.positions) == "182.1") lone = KessaChild(crown, "182.1");
  }
  ASSERT_NE(lone, nullptr);
  // A right return standing alone counts 2 and writes no 4001218 length.
  EXPECT_EQ(lone->GetLongLocal(ATTR_CROWN_SECTION_COUNT, 0), 2);
  EXPECT_FALSE(lone->ExistsDoubleLocal(ATTR_CROWN_SECTION_4001218));
}

// The crown finish "kranz_1" gives crown returns and a line, "kranz" gives only the end piece
// 11.2, and "PP_0" gives neither.
TEST_F(KranzMain, CrownFinishChoosesCrownEndPieceOrNothing) {
  const struct {
    const char* finish;
    bool crown, endPiece;
  } cases[] = {{"kranz_1", true, false}, {"kranz", false, true}, {"PP_0", false, false}};
  for (const auto& c : cases) {
    CPO_QX* crown = Crown("KR100", "AE", 5000.0 * next_, c.finish);
    // The end piece's graphic name is built from this construction type and the place in the row.
    crown->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "QS_DT");
    Run(crown);
    EXPECT_EQ(HasChild(crown, "60.0"), c.crown) << c.finish;
    EXPECT_EQ(crown->GetGenLines().size(), c.crown ? 1u : 0u) << c.finish;
    const CPO_QX* end = KessaChild(crown, "11.2");
    ASSERT_EQ(end != nullptr, c.endPiece) << c.finish;
    if (end != nullptr) {
      EXPECT_EQ(end->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "KR_abschl_QS_DT_AE");
      EXPECT_EQ(end->GetDim(), (QxPoint{1000, 580, 2000}));
    }
    // The carcass key is set whatever the finish.
    EXPECT_TRUE(crown->IfIsKey(kCarcassKey));
  }
}

// Refusing the 180.0 position ends the run right after the left return, so no right return is made
// and the placer child never runs.
TEST_F(KranzMain, RefusedPositionEndsTheRunBeforeTheChildRun) {
  CPO_QX* crown = Crown("KR100", "AE");
  CPO_QX* lamp = Place("lamp", {10, 10, 10}, {}, "", TYPEID_JT_KRANZBEL_PLACER, crown);
  scene.faults().RefuseChild(crown, 180, 0);
  Run(crown);
  EXPECT_TRUE(HasChild(crown, "60.0"));
  EXPECT_FALSE(HasChild(crown, "70.0"));
  EXPECT_EQ(lamp->RunCounterGetCount(), 0);
}

// After a switch to a rectangular crown the diagonal fixed piece is removed on the next run, with
// no board return left behind, and the return position 180.0 appears instead.
TEST_F(KranzMain, RemovedCrownTypeTakesItsPiecesAlong) {
  CPO_QX* crown = Crown("SD100", "AE");
  Run(crown);
  ASSERT_TRUE(HasChild(crown, "180.3"));
  crown->AddString(ATTR_ARTICLE_NO, "KR100", true);
  Run(crown);
  EXPECT_FALSE(HasChild(crown, "180.3"));
  EXPECT_FALSE(HasChild(crown, "80.0"));
  EXPECT_TRUE(HasChild(crown, "180.0"));
}

}  // namespace

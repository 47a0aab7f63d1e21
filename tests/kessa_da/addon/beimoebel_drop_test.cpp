// Drops of the add-on cabinet, the shelf element and the chest-wardrobe: the placement rules first, else the host's
// default drop, after which a cabinet moves past the outer side panels of the object it was dropped beside.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "AddonScene.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

constexpr long kLeft = 4;
constexpr long kRight = 8;

class BeimoebelDrop : public AddonTest {
 protected:
  // A 1000 wide cabinet to drop beside, with outer side panels standing out on its left and right.
  CPO_QX* Beside(double left, double right) {
    CPO_QX* hit = Place(TYPEID_BEIMOEBEL_SCHRANK, "GUB5", {1000, 600, 2000}, {5000.0 * ++placed_, 0, 0});
    hit->F_SD(FN_KESSA_AUSSENBLENDEN_ZUSATZ_LINKS_DX_D, left);
    hit->F_SD(FN_KESSA_AUSSENBLENDEN_ZUSATZ_RECHTS_DX_D, right);
    return hit;
  }

  CPO_QX* Piece(long type = TYPEID_BEIMOEBEL_SCHRANK) { return Place(type, "31BX", {500, 400, 700}, {-3000, 0, 0}); }

  int placed_ = 0;
};

TEST_F(BeimoebelDrop, DefaultDropThenPastTheOuterSidePanels) {
  const struct {
    long side;
    double left;
    double right;
    double x;  // relative to the hit
  } cases[] = {
      {kLeft, 25, 0, -525},  {kRight, 0, 25, 1025}, {kLeft, 0, 25, -500},
      {kRight, 25, 0, 1000}, {kLeft, -5, 0, -500},  {0, 25, 25, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.side) + " left " + std::to_string(c.left) + " right " +
                 std::to_string(c.right));
    scene.recorder().Reset();
    CPO_QX* hit = Beside(c.left, c.right);
    CPO_QX* cabinet = Piece();
    // Without a side the default drop puts the piece at the drop matrix's placement: at the hit for this test.
    if (c.side == 0) cabinet->SetPos(hit->GetPos());
    ASSERT_TRUE(Drop(cabinet, hit, c.side));
    EXPECT_EQ(cabinet->GetPosX() - hit->GetPosX(), c.x);
    EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").size(), 1u);
  }
}

TEST_F(BeimoebelDrop, OntoAShelfElementOrChestWardrobeByTheirRules) {
  for (const long type : {TYPEID_BEIMOEBEL_REGALELEMENT, TYPEID_BEIMOEBEL_KOMMODENGARDEROBE}) {
    scene.recorder().Reset();
    CPO_QX* hit = Place(type, "31BX", {1200, 450, 800}, {5000.0 * ++placed_, 0, 0});
    CPO_QX* cabinet = Piece();
    ASSERT_TRUE(Drop(cabinet, hit, 0, {600, 50, 800}));
    // Placed by the rule at the drop point on the hit's floor, without the host's default drop.
    EXPECT_EQ(cabinet->GetPos(), (QxPoint{hit->GetPosX() + 600, 50, 0}));
    EXPECT_TRUE(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").empty());
  }
}

TEST_F(BeimoebelDrop, FailingDefaultDropAnswersFalseWithoutShift) {
  CPO_QX* hit = Beside(25, 25);
  CPO_QX* cabinet = Piece();
  QxHostAnswers::Get().Set("SetAlignByDrop_Masterpo", false);
  EXPECT_FALSE(Drop(cabinet, hit, kLeft));
  EXPECT_EQ(cabinet->GetPos(), (QxPoint{-3000, 0, 0}));
}

TEST_F(BeimoebelDrop, ErrorDuringTheDropAnswersFalse) {
  const struct {
    long type;
    long line;
    long handler;
    const char* method;
  } cases[] = {
      {TYPEID_BEIMOEBEL_SCHRANK, 615, 676, "C_KESSA_BEIMOEBEL_SCHRANK::SetAlignByDrop"},
      {TYPEID_BEIMOEBEL_REGALELEMENT, 151, 181, "C_KESSA_BEIMOEBEL_REGALELEMENT::SetAlignByDrop"},
      {TYPEID_BEIMOEBEL_KOMMODENGARDEROBE, 149, 179, "C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE::SetAlignByDrop"},
  };
  QxHostAnswers::Get().SetHook("SetAlignByDrop_Masterpo", [](CPO_QX*) { throw std::runtime_error("drop failed"); });
  for (const auto& c : cases) {
    scene.recorder().Reset();
    EXPECT_FALSE(Drop(Piece(c.type), nullptr, 0)) << c.method;
    ASSERT_EQ(scene.recorder().Diagnostics().size(), 1u) << c.method;
    EXPECT_EQ(scene.recorder().Diagnostics()[0].line, c.line);
    EXPECT_EQ(scene.recorder().Diagnostics()[0].handler, c.handler);
    EXPECT_EQ(scene.recorder().Diagnostics()[0].method, c.method);
  }
}

TEST_F(BeimoebelDrop, ShelfElementHangsBesideAnAddOnPieceAtHeight42) {
  const struct {
    long hitType;
    double hitZ;
    bool byRule;
  } cases[] = {
      {TYPEID_BEIMOEBEL_SCHRANK, 42, true},
      {TYPEID_BEIMOEBEL_SCHRANK, 0, false},
      {TYPEID_BEIMOEBEL_REGALELEMENT, 42, false},
  };
  for (const auto& c : cases) {
    scene.recorder().Reset();
    CPO_QX* hit = Place(c.hitType, "31BX", {1000, 450, 700}, {5000.0 * ++placed_, 0, c.hitZ});
    CPO_QX* shelf = Piece(TYPEID_BEIMOEBEL_REGALELEMENT);
    EXPECT_TRUE(Drop(shelf, hit, kRight));
    EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").empty(), c.byRule)
        << c.hitType << " at " << c.hitZ;
  }
}

}  // namespace

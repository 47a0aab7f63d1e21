// The panel: height class, custom-make steps, the top panel and the drop.
#include <string>
#include <vector>

#include "KessaWardrobeScene.h"
#include "qx/core/CVars.h"
#include "qx/core/QxPickState.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

using KessaPanel = KessaWardrobeTest;

// The quantity of the custom-make surcharge (34534, 4563); 0 when none is ordered.
long SurchargeQuantity(const CPO_QX* panel) {
  // The surcharge is found by pair 34534.4563, and its quantity is read from the temporary
  // position attribute.
  const CPO_QX* surcharge = KessaChild(panel, "34534.4563");
  return surcharge == nullptr ? 0 : surcharge->GetLongLocalTemp(ATTR_POS_QUANTITY, 0);
}

// Every case has height 90 or 100, so every case is class H10. Each dimension that differs from
// its standard adds one step: width against 1200, height against H10's upper bound 100. For
// example, 1000 x 90 differs in both, so the quantity is 2.
TEST_F(KessaPanel, StandardWidthAndHeightOrderNoCustomMakeEachDifferenceOneStep) {
  const struct {
    QxPoint dim;
    long quantity;
  } cases[] = {
      {{1200, 20, 100}, 0},  // standard width, height at the top of class H10
      {{1000, 20, 100}, 1},
      {{1200, 20, 90}, 1},
      {{1000, 20, 90}, 2},
  };
  for (const auto& c : cases) {
    CPO_QX* panel = Place("p", TYPEID_BLENDE, c.dim, {}, "BL100");
    Run(panel);
    EXPECT_EQ(panel->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "BL10.H10") << c.dim.x << " x " << c.dim.z;
    EXPECT_EQ(SurchargeQuantity(panel), c.quantity) << c.dim.x << " x " << c.dim.z;
    EXPECT_EQ(WardrobeMarker(panel, "999999.97"), "");
    EXPECT_EQ(WardrobeBody(panel, "10.1234"), "BL100");
    // The panel is deleted before the next case places another under the same id "p".
    scene.mc().DeleteObject(panel);
  }
}

// With alignment "X", the class follows the width: 150 lies at or below 200, so the class is H20.
TEST_F(KessaPanel, AlignmentXMeasuresByTheWidthOnlyTheTopPanelSwapsTheComparison) {
  CPO_QX* aligned = Place("x", TYPEID_BLENDE, {150, 20, 1200}, {}, "BL100");
  aligned->F_SS(FN_KESSA_AUSRICHTUNG_BLENDE_S, "X");
  Run(aligned);
  EXPECT_EQ(aligned->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "BL10.H20");
  // Width 150 against 1200 and height 1200 against the class's 200: two steps, nothing swapped.
  EXPECT_EQ(SurchargeQuantity(aligned), 2);

  // BLENDE_OBEN is placed at x 5000, apart from the first panel. Here width 200 is compared with
  // the class bound and height 1200 with the standard, so both match.
  CPO_QX* top = Place("t", TYPEID_BLENDE, {200, 20, 1200}, {5000, 0, 0}, "BLENDE_OBEN");
  top->AddDouble(ATTR_DIM_Z_MAX, 1200, true);
  Run(top);
  EXPECT_EQ(top->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "BL10.H20");
  // The height 1200 is the standard (10510) and the width 200 the class's standard height: nothing to order.
  EXPECT_EQ(SurchargeQuantity(top), 0);
}

TEST_F(KessaPanel, MissingModelOrHeightClassMarks28) {
  // A height of 5000 is above every height class, so the complete number stops at "BL10." and
  // marker 999999.97 reports 28.
  CPO_QX* panel = Place("p", TYPEID_BLENDE, {1200, 20, 5000}, {}, "BL100");
  Run(panel);
  EXPECT_EQ(panel->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "BL10.");
  EXPECT_EQ(WardrobeMarker(panel, "999999.97"), "28");
}

class KessaPanelDrop : public KessaWardrobeTest {
 protected:
  // Drop clears the pick state, sets the hit and writes the drop side to the global temporary
  // variable. It then calls SetAlignByDrop with the panel's current world matrix and returns that
  // call's result.
  bool Drop(CPO_QX* panel, CPO_QX* hit, long side = 0) {
    QxPickState::Get().Reset();
    QxPickState::Get().SetHit(hit);
    GetVarGlobalTemp()->SetLong(CJtAlignAndDrop::kVarDropSide, side);
    double m[4][4];
    panel->GetWorldMatrix().CopyTo(m);
    return panel->SetAlignByDrop(0, m);
  }
};

// The wide panel takes the chest's x and y and lies on its top at z 900. With the crown flag set
// it lies at 840, which is 60 lower. The square panel keeps z 0. The recorder counts calls across
// all three drops and holds one SetAlignByDrop_Masterpo call.
TEST_F(KessaPanelDrop, AWidePanelLiesOnTopOfTheHitASquareOneDoesNot) {
  CPO_QX* chest = Place("c", TYPEID_SK_KOMMODE, {800, 500, 900}, {1000, 0, 0}, "SK3");
  CPO_QX* wide = Place("w", TYPEID_BLENDE, {800, 20, 100}, {0, 2000, 0}, "BL100");
  EXPECT_TRUE(Drop(wide, chest));
  EXPECT_EQ(wide->GetPosX(), 1000);
  EXPECT_EQ(wide->GetPosY(), 0);
  EXPECT_EQ(wide->GetPosZ(), 900);

  // Under a crown the panel lies lower by the crown height.
  chest->AddLong(ATTR_LONG_4001225, 1, true);
  EXPECT_TRUE(Drop(wide, chest));
  EXPECT_EQ(wide->GetPosZ(), 840);

  CPO_QX* square = Place("s", TYPEID_BLENDE, {300, 20, 300}, {0, 2000, 0}, "BL100");
  EXPECT_TRUE(Drop(square, chest));
  EXPECT_EQ(square->GetPosZ(), 0);
  EXPECT_EQ(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").size(), 1u);
}

// Dropped to the right of the row wardrobe, an article ending in "X" passes side "2" as the last
// argument of the latest GA_SetAlignByDrop_Blende call. Endings "Z" and "1" pass "1".
TEST_F(KessaPanelDrop, TheArticlesLastCharacterGivesTheSideOfTheRowDrop) {
  CPO_QX* row = Place("g", TYPEID_MURVEN_GA_DREHTUERSCHRANK, {600, 600, 2200}, {1000, 0, 0});
  const struct {
    std::string article;
    std::string side;
  } cases[] = {{"BL100X", "2"}, {"BL100Z", "1"}, {"BL1001", "1"}};
  for (const auto& c : cases) {
    CPO_QX* panel = Place("p", TYPEID_BLENDE, {100, 20, 2200}, {}, c.article);
    panel->F_SS(FN_KESSA_AUSRICHTUNG_BLENDE_S, "X");
    EXPECT_TRUE(Drop(panel, row, CJtAlignAndDrop::kDropRight));
    const auto calls = scene.recorder().CallsNamed("GA_SetAlignByDrop_Blende");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().args.back(), c.side) << c.article;
    scene.mc().DeleteObject(panel);
  }
}

TEST_F(KessaPanelDrop, APanelWithoutArticleIsNotPlaced) {
  // Without an article the drop returns false, the panel stays at x 7, and no
  // SetAlignByDrop_Masterpo call is recorded.
  CPO_QX* panel = Place("p", TYPEID_BLENDE, {100, 20, 2200}, {7, 0, 0});
  EXPECT_FALSE(Drop(panel, nullptr));
  EXPECT_EQ(panel->GetPosX(), 7);
  EXPECT_TRUE(scene.recorder().CallsNamed("SetAlignByDrop_Masterpo").empty());
}

}  // namespace

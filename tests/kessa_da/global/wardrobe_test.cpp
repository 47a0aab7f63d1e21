// The free-standing cross-line wardrobes: the drawer offset of "ROFE", the inclusive accessories' order texts, the
// body's name, the keys the constructors give, and the two drop corrections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlobalScene.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

constexpr QxPoint kWardrobe{1000, 600, 2200};

// A hinged-door ROFE wardrobe whose finish 708 is "ladeversetzt" gets a drawer offset of 128. The
// feature is read with a default of -1, so -1 means the feature is absent, not that it is zero.
TEST_F(GlobalTest, RofeDrawerOffsetFollowsFinish708) {
  CPO_QX* rofe = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "ROFE", kWardrobe, {}, {{708, "ladeversetzt"}}, "DT1");
  // This one stands at x 3000, clear of the first wardrobe's 1000 width, and its program is GLB0.
  // The preset 7 must survive the evaluation untouched.
  CPO_QX* other = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "GLB0", kWardrobe, {3000, 0, 0}, {{708, "ladeversetzt"}});
  other->F_SD(FN_KESSA_LADENVERSATZ_D, 7.0);
  CPO_QX* sliding =
      Place(TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, "ROFE", kWardrobe, {6000, 0, 0}, {{708, "ladeversetzt"}});
  Pass();
  EXPECT_EQ(rofe->F_GD(FN_KESSA_LADENVERSATZ_D, -1.0), 128.0);
  EXPECT_EQ(other->F_GD(FN_KESSA_LADENVERSATZ_D, -1.0), 7.0) << "another program keeps what the feature held";
  EXPECT_EQ(sliding->F_GD(FN_KESSA_LADENVERSATZ_D, -1.0), -1.0) << "the sliding-door wardrobe has no drawer offset";

  // Moving finish 708 to "buendig" must remove the offset rather than keep the 128 from the
  // earlier pass, so the default -1 comes back.
  rofe->AddString(GlobalFinishKey("ROFE", 708), "buendig", true);
  Pass();
  EXPECT_EQ(rofe->F_GD(FN_KESSA_LADENVERSATZ_D, -1.0), -1.0);
}

// Each article lists a header line and then one line per inclusive accessory; DT9 has none and so
// gets no header either.
TEST_F(GlobalTest, InclusiveAccessoriesGiveAHeaderAndOneTextEachOncePerEvaluation) {
  const struct {
    const char* article;
    std::vector<std::string> texts;
  } cases[] = {
      {"DT2", {"Im Lieferumfang enthalten", "Z1 = Kleiderstange", "Z2 = Schuhablage"}},
      {"DT1", {"Im Lieferumfang enthalten", "Z1 = Kleiderstange"}},
      {"DT9", {}},
  };
  // Both wardrobe types must give the same texts for the same article.
  for (const long type : {TYPEID_PO_GLOBAL_DREHTUERSCHRANK, TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(type) + " " + c.article);
      // Every case places its wardrobe at the same spot, so the previous one is deleted at the end
      // of the loop.
      CPO_QX* wardrobe = Place(type, "ROFE", kWardrobe, {}, {}, c.article);
      Pass();
      // A second evaluation checks that the texts are rebuilt, not appended. A doubled list such
      // as two headers would fail the comparison.
      Pass();
      EXPECT_EQ(wardrobe->AdditionalTexts(), c.texts);
      scene.mc().DeleteObject(wardrobe);
    }
  }
}

// The body child "1.0" is named after the construction type when one is set ("QS_DT"), otherwise
// after the article ("SW7"). In both cases it keeps the wardrobe's width and height.
TEST_F(GlobalTest, BodyIsNamedAfterTheConstructionTypeElseTheArticle) {
  CPO_QX* typed = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "ROFE", kWardrobe, {}, {}, "DT1");
  typed->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "QS_DT");
  CPO_QX* plain = Place(TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, "ROFE", kWardrobe, {3000, 0, 0}, {}, "SW7");
  Pass();
  for (const auto& [wardrobe, name] : {std::pair{typed, "QS_DT"}, std::pair{plain, "SW7"}}) {
    const CPO_QX* body = KessaChild(wardrobe, "1.0");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), name);
    EXPECT_EQ(body->GetDim().x, kWardrobe.x);
    EXPECT_EQ(body->GetDim().z, kWardrobe.z);
  }
}

// No Pass is run, so the keys and the neighbour-check values must already be set when the object
// is placed. The sliding-door wardrobe gets no neighbour check, which shows as the default 0.
TEST_F(GlobalTest, ConstructorsSetFamilyKeysAndTheNeighbourCheck) {
  CPO_QX* hinged = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "ROFE", kWardrobe);
  CPO_QX* sliding = Place(TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, "ROFE", kWardrobe);
  EXPECT_TRUE(hinged->IfIsKey(KEY_DREHTUERSCHRANK_FAMILY));
  EXPECT_EQ(hinged->GetLongLocal(ATTR_NEIGHBOUR_CHECK, 0), 192);
  EXPECT_EQ(hinged->GetDoubleLocal(ATTR_NEIGHBOUR_CHECK_VALUE, 0.0), 44.0);
  EXPECT_TRUE(sliding->IfIsKey(KEY_SCHWEBETUERSCHRANK_FAMILY));
  EXPECT_EQ(sliding->GetLongLocal(ATTR_NEIGHBOUR_CHECK, 0), 0);
}

// An 800-wide wardrobe dropped beside a 1000-wide one at x 0 keeps a 16 strip only when it is ROFE
// and the hit is a sliding-door wardrobe. On the left it lands at -800-16 = -816, on the right at
// 1000+16 = 1016. Another program or another hit type gives the plain -800.
TEST_F(GlobalTest, HingedDoorWardrobeKeepsTheStripAwayFromASlidingDoorWardrobe) {
  const struct {
    const char* program;
    long hitType;
    long side;
    double x;
  } cases[] = {
      {"ROFE", TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, CJtAlignAndDrop::kDropLeft, -800 - 16},
      {"ROFE", TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, CJtAlignAndDrop::kDropRight, 1000 + 16},
      {"GLB0", TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, CJtAlignAndDrop::kDropLeft, -800},
      {"ROFE", TYPEID_PO_GLOBAL_DREHTUERSCHRANK, CJtAlignAndDrop::kDropLeft, -800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + std::to_string(c.hitType) + " " + std::to_string(c.side));
    CPO_QX* hit = Place(c.hitType, "ROFE", kWardrobe);
    // The wardrobe starts at x 5000, so the expected x can only come from the drop.
    CPO_QX* wardrobe = Place(TYPEID_PO_GLOBAL_DREHTUERSCHRANK, c.program, {800, 600, 2200}, {5000, 0, 0});
    EXPECT_TRUE(Drop(wardrobe, hit, c.side));
    EXPECT_EQ(wardrobe->GetPos().x, c.x);
    scene.mc().DeleteObject(wardrobe);
    scene.mc().DeleteObject(hit);
  }
}

// Beside hinged-door units the sliding-door wardrobe keeps a 35 gap, for example -800-35 = -835 on
// the left. Beside a built-in shelf element the gap is 25, and beside form type "2" it is the 16
// strip.
TEST_F(GlobalTest, SlidingDoorWardrobeStandsBesideHingedUnitsAndShelfElements) {
  const struct {
    long hitType;
    const char* formType;
    long side;
    long placer;
    QxPoint pick;
    double x;
  } cases[] = {
      // Beside a hinged-door unit: the strip and the outer side.
      {TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "", CJtAlignAndDrop::kDropLeft, -1, {100, 50, 0}, -800 - 35},
      {TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "6", CJtAlignAndDrop::kDropRight, -1, {100, 50, 0}, 1000 + 35},
      // A catalogue placement picks the side by the pick point.
      {TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "", 0, 0, {900, 50, 0}, 1000 + 35},
      // Without a side and placer type the wardrobe stands at the pick point on the hit's base line.
      {TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "", 0, -1, {300, 50, 0}, 300},
      // Beside a built-in shelf element: its outer side, no strip.
      {TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA, "", CJtAlignAndDrop::kDropLeft, -1, {100, 50, 0}, -800 - 25},
      // A hinged-door wardrobe of another form type: the standard drop, shifted by the strip.
      {TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "2", CJtAlignAndDrop::kDropLeft, -1, {100, 50, 0}, -800 - 16},
      // Left side and a pick point right of the middle: shifted left and back right.
      {TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "2", CJtAlignAndDrop::kDropLeft, 0, {900, 50, 0}, -800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hitType) + " cft " + c.formType + " side " + std::to_string(c.side));
    CPO_QX* hit = Place(c.hitType, "ROFE", kWardrobe);
    hit->F_SS(QX_CFT, c.formType);
    // The start position {5000, 300, 40} lies away from the hit in all three axes, so each
    // expected x comes from the drop alone.
    CPO_QX* wardrobe = Place(TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, "ROFE", {800, 600, 2200}, {5000, 300, 40});
    // A placer of -1 means the attribute is left unset, not stored as -1.
    if (c.placer >= 0) wardrobe->AddLong(ATTR_PLACER_TYPE, c.placer, true);
    EXPECT_TRUE(Drop(wardrobe, hit, c.side, c.pick));
    EXPECT_EQ(wardrobe->GetPos().x, c.x);
    scene.mc().DeleteObject(wardrobe);
    scene.mc().DeleteObject(hit);
  }
}

}  // namespace

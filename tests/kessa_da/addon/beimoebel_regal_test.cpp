// The shelf element and the chest-wardrobe: their model numbers by program, the marker "9" in place of a complete
// article number, the body, the finish keys and the outline.
#include <gtest/gtest.h>

#include <string>

#include "AddonScene.h"
#include "qx/jt/CPO_JT.h"

namespace {

class BeimoebelRegal : public AddonTest {
 protected:
  CPO_QX* Piece(long type, const std::string& program, const std::map<long, std::string>& finishes) {
    return Place(type, program, {600, 400, 800}, {3000.0 * ++placed_, 0, 0}, finishes, "R40");
  }

  int placed_ = 0;
};

constexpr long kShelf = TYPEID_BEIMOEBEL_REGALELEMENT;
constexpr long kChest = TYPEID_BEIMOEBEL_KOMMODENGARDEROBE;

TEST_F(BeimoebelRegal, ModelNumberByProgram) {
  const struct {
    long type;
    const char* program;
    std::map<long, std::string> finishes;
    const char* complete;  // "" none
    const char* name;
  } cases[] = {
      {kShelf, "31BX", {{511, "regalweiss"}, {520, "holz_dekor"}}, "KA23.R40", "31BX: second character A"},
      {kShelf, "31BX", {{511, "regalrot"}, {520, "holz_dekor"}}, "K.R40", "31BX: one character stays"},
      {kChest, "31BX", {{511, "regalweiss"}, {520, "holz_dekor"}}, "KA23.R40", "31BX chest-wardrobe"},
      {kShelf, "LUDA", {{528, "lx"}, {530, "ly"}, {511, "ox"}, {513, "oy"}}, "L2.R40", "LUDA: the second query"},
      {kShelf, "LUDA", {{528, "ox"}, {530, "oy"}}, "", "LUDA: the empty second query replaces the first"},
      {kChest, "LUDA", {{528, "ox"}, {530, "oy"}}, "L3.R40", "LUDA chest-wardrobe: one query"},
      {kShelf, "5823", {{511, "x"}, {513, "y"}, {520, "z"}}, "M58.R40", "5823 shelf: -q-modellnr"},
      {kChest, "5823", {{511, "x"}, {513, "y"}, {520, "z"}}, "B58.R40", "5823 chest: -q-beimmodellnr"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* piece = Piece(c.type, c.program, c.finishes);
    Pass();
    EXPECT_EQ(piece->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), c.complete);
    EXPECT_EQ(AddonMarker(piece, "1272.125"), std::string(c.complete).empty() ? "9" : "");
  }
}

TEST_F(BeimoebelRegal, LosingTheModelNumberLeavesNoOutdatedArticleNumber) {
  CPO_QX* shelf = Piece(kShelf, "31BX", {{511, "regalweiss"}, {520, "holz_dekor"}});
  Pass();
  ASSERT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "KA23.R40");
  shelf->AddString(AddonFinishKey("31BX", 511), "unbekannt", true);
  Pass();
  EXPECT_EQ(AddonMarker(shelf, "1272.125"), "9");
  EXPECT_FALSE(shelf->Strings().count(ATTR_COMPLETE_ARTICLE_NO));
  // With a model number again the marker goes.
  shelf->AddString(AddonFinishKey("31BX", 511), "regalweiss", true);
  Pass();
  EXPECT_EQ(KessaChild(shelf, "1272.125"), nullptr);
  EXPECT_EQ(shelf->GetStringLocal(ATTR_COMPLETE_ARTICLE_NO, ""), "KA23.R40");
}

TEST_F(BeimoebelRegal, BodyKeysAndOutline) {
  const struct {
    double override;
    double outlineZ;
  } cases[] = {{0, 800}, {-5, 800}, {650, 650}, {900, 900}};
  for (const auto& c : cases) {
    CPO_QX* shelf = Piece(kShelf, "31BX", {{511, "regalweiss"}, {513, "uni"}, {520, "holz_dekor"}});
    shelf->F_SS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "RE_OFFEN");
    if (c.override != 0) shelf->AddDouble(ATTR_DOUBLE_4001155, c.override, true);
    Pass();
    const CPO_QX* body = KessaChild(shelf, "10.0");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "RE_OFFEN");
    for (const long property : {511, 513, 520}) EXPECT_TRUE(shelf->IfIsKey(AddonFinishKey("31BX", property)));
    EXPECT_EQ(shelf->GetDoubleLocal(ATTR_DOUBLE_10701, -1.0), 0.0);
    const auto& outline = static_cast<CPO_MASTERPO*>(shelf)->GetPrintPolyline().Vertices();
    ASSERT_EQ(outline.size(), 2u);
    EXPECT_EQ(outline[0].point, (QxPoint{0, 0, 0}));
    EXPECT_EQ(outline[1].point, (QxPoint{600, 400, c.outlineZ})) << c.override;
  }
}

TEST_F(BeimoebelRegal, AMarkerTheHostRefusesEndsTheRunBeforeTheOutline) {
  CPO_QX* shelf = Piece(kShelf, "31BX", {{511, "unbekannt"}});
  scene.faults().RefuseChild(shelf, 1272, 125);
  Pass();
  EXPECT_EQ(KessaChild(shelf, "1272.125"), nullptr);
  EXPECT_EQ(static_cast<CPO_MASTERPO*>(shelf)->GetPrintPolyline().GetVertexCount(), 0);
}

}  // namespace

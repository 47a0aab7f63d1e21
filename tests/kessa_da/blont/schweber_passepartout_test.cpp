// The BLONT sliding-door wardrobe's frame surround (body, surcharge helper, extent and lighting offsets, the model by
// the surround colour) and decor strip (variant clicks, assembly group, order line).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlontCabinetScene.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/CPO_JT.h"

namespace {

// Program PP gives surround type PPA a height of 30, an overhang of 20 and an offset of 15,
// switches the surround off for article S3, and allows the decor strip with three variants. Its
// surcharges and model queries build the helper and strip article numbers. Program NS has only its
// search type, so it has none of the decor-strip rows.
const BlontRows kRows = {
    {"PP",
     {{"-ctp",
       "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~MELTRAVON\n"
       "*~CTP_KESSA_INFOKONSTANTE_L~OHNE_KRANZ_PP~S3~1\n"
       "*~CTP_KESSA_KRANZPP_HOEHE_DZ_D~PPA~~30\n"
       "*~CTP_KESSA_KRANZPP_UEBERSTAND_DX_D~PPA~~20\n"
       "*~CTP_KESSA_KRANZPP_VORZUG_DY_D~PPA~~15\n"
       "*~CTP_KESSA_DEKORLEISTE_SCHWEBER_SETZBAR_L~SYSTEM~~1\n"
       "*~CTP_KESSA_DEKORLEISTE_SCHWEBER_ANZAHL_VARIANTEN_L~SYSTEM~~3\n"},
      {"-aufpreise", "AP1~PPA~0~3000~0~3000\nDL1~dekorleisten_gold~0~3000~0~3000\n"},
      {"-q-passepartoutmodellnr", "PW~weiss\nPS~schwarz\n"},
      {"-q-dekorleistenmodellnr", "DM~weiss~gold\n"},
      {"-q-modellnr", "M~weiss\n"}}},
    {"NS", {{"-ctp", "*~CTP_KESSA_MODNR_SUCHTYP_S~SYSTEM~~MELTRAVON\n"}}},
};

class BlontWardrobeSurround : public BlontCabinetScene {
 protected:
  BlontWardrobeSurround() : BlontCabinetScene(kRows) {}

  // Each call places a new wardrobe w1, w2, ... of 2000 x 650 x 2200, shifted 3000 along x per
  // call so that successive cases never overlap.
  CPO_QX* Next(const std::string& program = "PP") {
    ++n_;
    return Wardrobe("w" + std::to_string(n_), program, {2000, 650, 2200}, {3000.0 * n_, 0, 0});
  }

  // Reads the wardrobe's print polyline; the expectations list its two corner vertices, low and
  // high.
  static std::vector<QxPoint> Outline(CPO_QX* wardrobe) {
    std::vector<QxPoint> points;
    for (const auto& vertex : static_cast<CPO_MASTERPO*>(wardrobe)->GetPrintPolyline().Vertices()) {
      points.push_back(vertex.point);
    }
    return points;
  }

 private:
  int n_ = 0;
};

TEST_F(BlontWardrobeSurround, TheSurroundStandsAroundTheWardrobeAndBooksItsHelper) {
  const struct {
    const char* what;
    const char* type;
    const char* article;
    const char* colour;  // the surround colour, "" for the body's
    bool stands;
    const char* helperArticle;
  } cases[] = {
      {"surround PPA by the body colour", "PPA", "S2", "", true, "PW.AP1"},
      {"surround PPA by its own colour", "PPA", "S2", "schwarz", true, "PS.AP1"},
      {"switched off for the article", "PPA", "S3", "", false, ""},
      {"type PP_0", "PP_0", "S2", "", false, ""},
      {"type KranzPP_0", "KranzPP_0", "S2", "", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPO_QX* wardrobe = Next();
    wardrobe->AddString(ATTR_ARTICLE_NO, c.article, true);
    wardrobe->AddString(BlontFinishKey(kSurround), c.type, true);
    if (*c.colour != '\0') {
      wardrobe->AddKey(BlontFinishKey(kSurroundColour));
      wardrobe->AddString(BlontFinishKey(kSurroundColour), c.colour, true);
    }
    // A stale offset of 99: without a surround it must be deleted, and with one it must be
    // overwritten by the table height 30.
    wardrobe->F_SD(FN_KESSA_PP_OFFSET_BEL_DZ_D, 99.0);
    Evaluate(wardrobe);

    const CPO_QX* surround = KessaChild(wardrobe, "10.2");
    const CPO_QX* helper = KessaChild(wardrobe, "456451.45");
    // Both children stand or fall with the surround, so a mismatch ends the case before either is
    // dereferenced.
    ASSERT_EQ(surround != nullptr, c.stands);
    ASSERT_EQ(helper != nullptr, c.stands);
    EXPECT_EQ(wardrobe->FeatureExistsFeatureLocal(FN_KESSA_PP_OFFSET_BEL_DZ_D), c.stands);
    if (!c.stands) {
      EXPECT_EQ(Outline(wardrobe), (std::vector<QxPoint>{{0, 0, 0}, {2000, 650, 2200}}));
      continue;
    }
    EXPECT_EQ(surround->GetStringLocal(ATTR_GRAPHIC_NAME, ""), "PPA");
    // The overhang of 20 widens the surround on each side: 2000 + 2 x 20 = 2040, starting at x =
    // -20.
    EXPECT_EQ(surround->GetDim(), (QxPoint{2040, 650, 2200}));
    EXPECT_EQ(surround->GetPos(), (QxPoint{-20, 0, 0}));
    // The helper is a panel 0.1 thin, raised by the height 30 (2200 + 30 = 2230). Its article
    // joins the surround model for the colour (weiss gives PW, schwarz PS) with the surcharge AP1.
    EXPECT_EQ(helper->GetDim(), (QxPoint{2040, 0.1, 2230}));
    EXPECT_EQ(helper->GetStringLocal(ATTR_ARTICLE_NO, ""), c.helperArticle);
    // The offset row of 15 comes back negated in y.
    EXPECT_EQ(wardrobe->F_GD(FN_KESSA_PP_OFFSET_BEL_DY_D, 0.0), -15.0);
    EXPECT_EQ(wardrobe->F_GD(FN_KESSA_PP_OFFSET_BEL_DZ_D, 0.0), 30.0);
    // The outline takes in the overhang on both sides (-20 to 2020) and the raised height 2230.
    EXPECT_EQ(Outline(wardrobe), (std::vector<QxPoint>{{-20, 0, 0}, {2020, 650, 2230}}));
  }
}

TEST_F(BlontWardrobeSurround, ClicksWalkTheDecorVariantAndTheStripIsOrdered) {
  CPO_QX* wardrobe = Next();
  wardrobe->AddString(BlontFinishKey(kDecorStrip), "gold", true);
  const struct {
    long click;  // 0 for none
    long variant;
  } steps[] = {{0, -1}, {1, 0}, {1, 1}, {1, 2}, {1, 0}, {-1, -1}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.click);
    if (s.click != 0) wardrobe->AddLong(ATTR_DECOR_STRIP_CLICK, s.click, true);
    Evaluate(wardrobe);
    EXPECT_EQ(wardrobe->GetLongLocal(ATTR_DECOR_STRIP_VARIANT, -1), s.variant);
    // Every evaluation consumes the click value but keeps its key.
    EXPECT_FALSE(wardrobe->ExistsLongLocal(ATTR_DECOR_STRIP_CLICK));
    EXPECT_TRUE(wardrobe->IfIsKey(ATTR_DECOR_STRIP_CLICK));
    EXPECT_EQ(wardrobe->F_GS(FN_KESSA_SCHWEBER_DEKORLEISTE_BG_ID_S, ""), "DEKORLEISTE_0");
  }
  const CPO_QX* position = KessaChild(wardrobe, "5000.0");
  ASSERT_NE(position, nullptr);
  // DM is the strip model for weiss and gold, and DL1 is the surcharge of the gold strip.
  EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "DM.DL1");
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);

  // Choosing no strip removes the assembly group feature.
  wardrobe->AddString(BlontFinishKey(kDecorStrip), "leiste_ohne", true);
  Evaluate(wardrobe);
  EXPECT_FALSE(wardrobe->FeatureExistsFeatureLocal(FN_KESSA_SCHWEBER_DEKORLEISTE_BG_ID_S));
}

TEST_F(BlontWardrobeSurround, AProgramWithoutDecorStripLeavesItsKeyAndGroupAlone) {
  CPO_QX* wardrobe = Next("NS");
  wardrobe->AddString(BlontFinishKey(kDecorStrip), "gold", true);
  wardrobe->AddLong(ATTR_DECOR_STRIP_CLICK, 1, true);
  wardrobe->F_SS(FN_KESSA_SCHWEBER_DEKORLEISTE_BG_ID_S, "KEPT");
  // Program NS has no decor-strip rows. The click key goes, but its value 1 and the preset group
  // stay, and no order line is made.
  Evaluate(wardrobe);
  EXPECT_FALSE(wardrobe->IfIsKey(ATTR_DECOR_STRIP_CLICK));
  EXPECT_EQ(wardrobe->GetLongLocal(ATTR_DECOR_STRIP_CLICK, 0), 1);
  EXPECT_EQ(wardrobe->F_GS(FN_KESSA_SCHWEBER_DEKORLEISTE_BG_ID_S, ""), "KEPT");
  EXPECT_EQ(KessaChild(wardrobe, "5000.0"), nullptr);
}

}  // namespace

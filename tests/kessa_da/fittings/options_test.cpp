// The plain options: TV holder, side-upright lighting, panel and shelf lighting, inside mirrors.
#include <gtest/gtest.h>

#include "KessaPropertyScene.h"

namespace {

// Adds nothing to KessaPropertyTest; the tests place their own tops and options.
class PropertyOptions : public KessaPropertyTest {};

// Height "1200" is appended as "_1200" only when code 4 is exactly "F_REG2O": lower-case "f_reg2o"
// keeps "TV01", and an empty height still adds the underscore ("TV01_"). Text, label and label dz
// 700 are the same in every case.
TEST_F(PropertyOptions, TvHolderTakesTheHeightGraphicOnlyUnderTheExactTopKind) {
  const struct {
    const char* code4;
    const char* height;
    const char* body;
  } cases[] = {{"F_REG2O", "1200", "TV01_1200"}, {"f_reg2o", "1200", "TV01"}, {"F_REG2O", "", "TV01_"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code4);
    CPO_QX* top = Place(TYPEID_SCHRANK, {1000, 600, 2000});
    top->AddString(ATTR_TYPE_CODE_4, c.code4, true);
    CPO_QX* holder = PlaceOption(TYPEID_EIGENSCH_TVHALTER, top, "TV01", {600, 100, 900});
    holder->F_SS(FN_KESSA_DZ_MERKMAL_GENAU_S, c.height);
    Run(holder);
    EXPECT_EQ(BodyName(holder), c.body);
    EXPECT_EQ(PositionText(holder), "A0044.TV01");
    EXPECT_EQ(LabelText(holder), "A0044.TV01");
    EXPECT_DOUBLE_EQ(holder->GetDoubleLocal(ATTR_PRINT_LABEL_DZ, 0), 700);
  }
}

// A light 1000 high on a 2000 upright puts child "20.11" at z 500, half the light's own height,
// and the label dz is also 500.
TEST_F(PropertyOptions, SideUprightLightStandsAtHalfHeight) {
  CPO_QX* upright = Place(TYPEID_WANGE, {20, 400, 2000});
  CPO_QX* light = PlaceOption(TYPEID_EIGENSCH_WANGENBEL, upright, "WB-LED", {20, 400, 1000});
  Run(light);
  EXPECT_EQ(KessaChild(light, "20.11")->GetPos(), (QxPoint{0, 0, 500}));
  EXPECT_EQ(PositionText(light), "WB-LED");
  EXPECT_EQ(LabelText(light), "WB-LED");
  EXPECT_DOUBLE_EQ(light->GetDoubleLocal(ATTR_PRINT_LABEL_DZ, 0), 500);
}

// Only the panel lighting reads the size table, width first and height second; its row replaces the whole text.
TEST_F(PropertyOptions, PanelLightingTakesTheSizedArticleShelfLightingNever) {
  // Panel lighting with x 800 and z 200 hits the size row "PL-SIZED"; 200 x 800 falls back to
  // "ZM.PL01", as does shelf lighting of the same size. The label dz is the height minus 200,
  // giving 0, 600 and 0.
  const struct {
    long type;
    QxPoint dim;
    const char* text;
  } cases[] = {
      {TYPEID_EIGENSCH_PANEELBELEUCHTUNG, {800, 5000, 200}, "PL-SIZED"},
      {TYPEID_EIGENSCH_PANEELBELEUCHTUNG, {200, 800, 800}, "ZM.PL01"},
      {TYPEID_EIGENSCH_REGALBELEUCHTUNG, {800, 5000, 200}, "ZM.PL01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CPO_QX* panel = Place(TYPEID_SCHRANK, {1000, 600, 2000});
    CPO_QX* light = PlaceOption(c.type, panel, "PL01", c.dim);
    Run(light);
    EXPECT_EQ(PositionText(light), c.text);
    EXPECT_EQ(LabelText(light), c.text);
    EXPECT_DOUBLE_EQ(light->GetDoubleLocal(ATTR_PRINT_LABEL_DZ, 0), c.dim.z - 200);
  }
}

// Mirror finishes "41" and "52" switch to the alternative "ALT9", while "4" and "31" keep "SP1".
// Choice "ALTARTNR" takes "ALT9" even with an empty finish. Body, label and the article after
// "SM." all follow, and the label dz is 900.
TEST_F(PropertyOptions, InsideMirrorSwitchesToTheAlternativeArticle) {
  const struct {
    const char* finish;
    const char* choice;
    const char* article;
  } cases[] = {{"41", "SP1", "ALT9"},
               {"52", "SP1", "ALT9"},
               {"4", "SP1", "SP1"},
               {"31", "SP1", "SP1"},
               {"", "ALTARTNR", "ALT9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.finish) + " " + c.choice);
    CPO_QX* wardrobe = Place(TYPEID_DREHER, {1000, 600, 2200});
    wardrobe->AddString(kEgMirrorFinishKey, c.finish, true);
    CPO_QX* mirror = PlaceOption(TYPEID_EIGENSCH_INNENSPIEGEL, wardrobe, c.choice);
    mirror->AddString(ATTR_ALT_ARTICLE_NO, "ALT9", true);
    mirror->F_SS(FN_KESSA_ZUBEH_MODNR_S, "SM");
    Run(mirror);
    EXPECT_EQ(BodyName(mirror), c.article);
    EXPECT_EQ(PositionText(mirror), std::string("SM.") + c.article);
    EXPECT_EQ(LabelText(mirror), c.article);
    EXPECT_DOUBLE_EQ(mirror->GetDoubleLocal(ATTR_PRINT_LABEL_DZ, 0), 900);
  }
}

// With catalogue article "KATLICHT" in "EG1", both mirrors take "L100" whatever their choice, even
// under finish "41".
TEST_F(PropertyOptions, CatalogueValueWinsAndTheUpperMirrorLabelsTheAccessoryArticle) {
  CPO_QX* wardrobe = Place(TYPEID_DREHER, {1000, 600, 2200});
  wardrobe->AddString(kEgMirrorFinishKey, "41", true);
  CPO_QX* inside = PlaceOption(TYPEID_EIGENSCH_INNENSPIEGEL, wardrobe, "ALTARTNR");
  CPO_QX* upper = PlaceOption(TYPEID_EIGENSCH_INNENSPIEGEL_OBER, wardrobe, "any");
  for (CPO_QX* mirror : {inside, upper}) {
    mirror->AddString(ATTR_ARTICLE_NO, "KATLICHT", true);
    mirror->AddString(ATTR_PROGRAM_CODE, "EG1", true);
    mirror->F_SS(FN_KESSA_ZUBEH_MODNR_S, "SM");
    Run(mirror);
  }
  EXPECT_EQ(PositionText(inside), "SM.L100");
  EXPECT_EQ(LabelText(inside), "L100");
  // Accessory article "B7" changes only the upper mirror's label, to "SM.B7"; its body and
  // position keep "L100", and its label dz is 700.
  upper->AddString(ATTR_ACCESSORY_ARTICLE_NO, "B7", true);
  Run(upper);
  EXPECT_EQ(BodyName(upper), "L100");
  EXPECT_EQ(PositionText(upper), "SM.L100");
  EXPECT_EQ(LabelText(upper), "SM.B7");
  EXPECT_DOUBLE_EQ(upper->GetDoubleLocal(ATTR_PRINT_LABEL_DZ, 0), 700);
}

}  // namespace

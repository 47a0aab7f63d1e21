// The interior light: only compartments wider than 380 are lit; the catalogue light is ordered unless a flagged top
// of 1800 or more blocks it, else the accessory table orders by size; the label goes with the catalogue position
// only.
#include <gtest/gtest.h>

#include "KessaPropertyScene.h"

namespace {

class InteriorLight : public KessaPropertyTest {
 protected:
  CPO_QX* Light(CPO_QX* top, const std::string& article, double width) {
    CPO_QX* light = PlaceOption(TYPEID_EIGENSCH_INNENBELEUCHTUNG, top, "innenbeleuchtung", {width, 500, 300});
    light->AddString(ATTR_ARTICLE_NO, article, true);
    light->AddString(ATTR_PROGRAM_CODE, "EG1", true);
    return light;
  }
};

TEST_F(InteriorLight, OnlyCompartmentsWiderThan380AreLit) {
  CPO_QX* top = Place(TYPEID_DREHER, {1000, 600, 2200});
  top->AddKey(KEY_DREHTUERSCHRANK_FAMILY);
  top->AddKey(KEY_SCHWEBETUERSCHRANK_FAMILY);
  CPO_QX* narrow = Light(top, "KATLICHT", 380);
  CPO_QX* wide = Light(top, "KATLICHT", 381);
  narrow->AddString(ATTR_PRINT_LABEL_TEXT, "old", true);
  Run(narrow);
  Run(wide);
  EXPECT_EQ(narrow->GetChildCount(), 0);
  EXPECT_TRUE(narrow->RecordedPolygons().empty());
  EXPECT_EQ(LabelText(narrow), "-");
  EXPECT_EQ(BodyName(wide), "innenbeleuchtung");
  EXPECT_EQ(PositionText(wide), "ZM.ZA7");
  EXPECT_EQ(LabelText(wide), "ZM.ZA7");
  EXPECT_DOUBLE_EQ(wide->GetDoubleLocal(ATTR_PRINT_LABEL_DZ, 0), 100);
  for (long key : {TYPEID_DREHER, KEY_DREHTUERSCHRANK_FAMILY, KEY_SCHWEBETUERSCHRANK_FAMILY}) {
    EXPECT_TRUE(narrow->IfIsKey(key)) << key;
    EXPECT_TRUE(wide->IfIsKey(key)) << key;
  }
  // The keys stay when the top loses them.
  top->DelKey(KEY_SCHWEBETUERSCHRANK_FAMILY);
  Run(wide);
  EXPECT_TRUE(wide->IfIsKey(KEY_SCHWEBETUERSCHRANK_FAMILY));
}

// A blocked light keeps its body only: the position and the label of an earlier pass go.
TEST_F(InteriorLight, FlaggedTopFrom1800BlocksTheCatalogueLight) {
  for (double width : {1800.0, 1799.9}) {
    SCOPED_TRACE(width);
    CPO_QX* top = Place(TYPEID_DREHER, {width, 600, 2200});
    CPO_QX* light = Light(top, "KATLICHT", 600);
    Run(light);
    top->AddLong(ATTR_LONG_4001182, 1, true);
    Run(light);
    EXPECT_EQ(BodyName(light), "innenbeleuchtung");
    const bool blocked = width >= 1800;
    EXPECT_EQ(PositionText(light), blocked ? "-" : "ZM.ZA7");
    EXPECT_EQ(LabelText(light), blocked ? "-" : "ZM.ZA7");
  }
}

TEST_F(InteriorLight, WithoutCatalogueArticleTheAccessoryTableOrdersWithoutLabel) {
  CPO_QX* top = Place(TYPEID_DREHER, {1000, 600, 2200});
  CPO_QX* light = Light(top, "TABLICHT", 600);
  light->AddString(ATTR_PRINT_LABEL_TEXT, "old", true);
  light->F_SS(FN_KESSA_ZUBEH_MODNR_S, "OWN");
  Run(light);
  EXPECT_EQ(PositionText(light, "100.0"), "NZ.LED-60");
  EXPECT_EQ(PositionKind(light, "100.0"), 1);
  EXPECT_EQ(PositionText(light), "-");
  EXPECT_EQ(LabelText(light), "-");
}

TEST_F(InteriorLight, OwnAccessoryModelWinsOverTheProgramProperty) {
  CPO_QX* top = Place(TYPEID_DREHER, {1000, 600, 2200});
  CPO_QX* light = Light(top, "KATLICHT", 600);
  light->F_SS(FN_KESSA_ZUBEH_MODNR_S, "OWN");
  Run(light);
  EXPECT_EQ(PositionText(light), "OWN.ZA7");
}

}  // namespace

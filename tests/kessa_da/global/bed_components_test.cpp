// The components of the cross-line bed: the headboard's body and article line.
#include <gtest/gtest.h>

#include <string>

#include "ComponentScene.h"

namespace {

TEST_F(ComponentTest, HeadboardBodyAndLineSizes) {
  const KessaTestData tables(ComponentData({{"GCMP-artikelnummern", "KT1~4000272~KOPF~*~*~*~*~*~*\n"},
                                            {"GCMP-bgap", "4000272~FN_KESSA_BGAP_SUCHPARAM_ARTNR_S~KOPF\n"},
                                            {"GCMP-ctp",
                                             "*~CTP_KESSA_INFOKONSTANTE_D~KOPFTEIL_AUFPREIS_DZ~Kopfteil_Hoch~1200\n"
                                             "*~CTP_KESSA_INFOKONSTANTE_D~KOPFTEIL_AUFPREIS_DY~Kopfteil_Hoch~90\n"}}));
  const struct {
    const char* name;
    bool body;
    QxPoint lineSize;
  } cases[] = {
      {"Kopfteil_Hoch", true, {1800, 90, 1200}},
      {"Kopfteil_Flach", true, {1800, 100, 1000}},  // no surcharge sizes: its own
      {"Kopfteil_OHNE", false, {1800, 100, 1000}},
      {"kopfteil_ohne", false, {1800, 100, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPO_QX* bed = PlaceMaster(TYPEID_PO_GLOBAL_BETT, {1800, 2000, 900});
    CPO_QX* headboard = PlaceComponent(TYPEID_JT_GLOBAL_BETT_KOPFTEIL, bed, {1800, 100, 1000});
    headboard->AddString(ATTR_STRING_14099, c.name, true);
    Pass();
    EXPECT_EQ(BodyName(headboard, "1.0"), c.body ? c.name : "");
    EXPECT_EQ(KessaChild(headboard, "1.0") != nullptr, c.body);
    const CPO_QX* line = KessaChild(headboard, "100.1");
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "");
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1), c.lineSize.x);
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Y, -1), c.lineSize.y);
    EXPECT_EQ(line->GetDoubleLocalTemp(ATTR_POS_DIM_Z, -1), c.lineSize.z);
    scene.mc().DeleteObject(bed);
  }
}

}  // namespace

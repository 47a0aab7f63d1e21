// Front-control features of a global master: finish families of the finishes it carries, the handle background
// suffix and the handle length and graphic.
#include <gtest/gtest.h>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// Front finish key, matching the row 701~4100701 of the P6-ausfuehrungen table.
constexpr long kFront = 4100701;
// Key 704: in the test it is stored on the master but never carried as a key.
constexpr long kSettingOff = 4100704;
// Key 710, whose finish glanz has no family in the P6-progproperties table.
constexpr long kSkFront = 4100710;
// Handle key 702; its finish value selects the CTP rows for length and graphic.
constexpr long kHandle = 4100702;

// Fixture with one global rotating-door master in program P6; each test calls
// FeaturesFuerDieFrontsteuerung directly and checks the features on the master.
class FrontControl : public ::testing::Test {
 protected:
  // The table data must load without errors before anything is placed, or every expectation would
  // test missing data.
  void SetUp() override {
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
    master = scene.PlaceNamed("m", TYPEID_PO_GLOBAL_DREHTUERSCHRANK, "kessa", nullptr, {1000, 600, 2200});
    master->AddString(ATTR_PROGRAM_CODE, "P6", true);
  }

  // The master holds the finish and carries its key.
  void Carry(long key, const std::string& finish) {
    master->AddString(key, finish, true);
    master->AddKey(key);
  }

  QxTestScene scene;
  // eiche maps to family holz and matt to lack, while glanz has no family. bgap supplies the
  // handle background suffix _bg, and the CTP rows give handle G320 length 320 and graphic
  // griff320.
  KessaTestData data{{{"P6",
                       {{"P6-ausfuehrungen", "701~4100701\n704~4100704\n710~4100710\n702~4100702\n"},
                        {"P6-progproperties", "4100701~eiche~~~~~~holz\n4100704~matt~~~~~~lack\n4100710~glanz\n"},
                        {"P6-bgap", "4000264~FN_KESSA_GRIFF_OPTIONAL_BG_SUFFIX_S~_bg\n"},
                        {"P6-ctp",
                         "*~CTP_KESSA_GRIFFLAENGE_D~G320~~320\n"
                         "*~CTP_KESSA_GRIFFGRAFIK_S~G320~~griff320\n"}}}}};
  CPO_QX* master = nullptr;
};

// Carried finishes give families: eiche becomes holz. Uncarried key 704 leaves the preset "before"
// in place. glanz creates the SK family feature with an empty value. The handle G320 brings the
// suffix _bg, the length 320 and the graphic griff320.
TEST_F(FrontControl, TheCarriedFinishesGiveTheirFamiliesAndTheHandleItsLengthAndGraphic) {
  Carry(kFront, "eiche");
  Carry(kSkFront, "glanz");
  Carry(kHandle, "G320");
  master->AddString(kSettingOff, "matt", true);
  master->F_SS(FN_KESSA_ABSETZ_AUSFFAM_S, "before");
  GetKessaUtil()->FeaturesFuerDieFrontsteuerung(master);

  EXPECT_EQ(master->F_GS(FN_KESSA_FRONT_AUSFFAM_S), "holz");
  EXPECT_EQ(master->F_GS(FN_KESSA_ABSETZ_AUSFFAM_S), "before");
  EXPECT_TRUE(master->FeatureExistsFeatureLocal(FN_KESSA_SKFRONT_AUSFFAM_S));
  EXPECT_EQ(master->F_GS(FN_KESSA_SKFRONT_AUSFFAM_S, "-"), "");
  EXPECT_EQ(master->F_GS(FN_KESSA_GRIFF_OPTIONAL_BG_SUFFIX_S), "_bg");
  EXPECT_EQ(master->F_GD(CTP_KESSA_GRIFFLAENGE_D), 320.0);
  EXPECT_EQ(master->F_GS(CTP_KESSA_GRIFFGRAFIK_S), "griff320");
}

// G999 has no CTP rows, so the preset length 320 is overwritten with 0 and the graphic is written
// empty rather than left absent.
TEST_F(FrontControl, AHandleWithoutTableRowsGivesZeroAndNoGraphic) {
  Carry(kHandle, "G999");
  master->F_SD(CTP_KESSA_GRIFFLAENGE_D, 320.0);
  GetKessaUtil()->FeaturesFuerDieFrontsteuerung(master);
  EXPECT_EQ(master->F_GD(CTP_KESSA_GRIFFLAENGE_D, -1.0), 0.0);
  EXPECT_EQ(master->F_GS(CTP_KESSA_GRIFFGRAFIK_S, "-"), "");
}

// The handle finish is stored here but not carried as a key, so the preset length, graphic and
// suffix all survive and no front family feature is created.
TEST_F(FrontControl, WithoutTheHandleKeyOrASuffixTheFeaturesKeepTheirValues) {
  CPO_QX* other = scene.PlaceNamed("o", TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK, "kessa", nullptr, {1000, 600, 2200});
  other->AddString(ATTR_PROGRAM_CODE, "P6", true);
  other->AddString(kHandle, "G320", true);
  other->F_SD(CTP_KESSA_GRIFFLAENGE_D, 150.0);
  other->F_SS(CTP_KESSA_GRIFFGRAFIK_S, "old");
  other->F_SS(FN_KESSA_GRIFF_OPTIONAL_BG_SUFFIX_S, "_old");
  GetKessaUtil()->FeaturesFuerDieFrontsteuerung(other);
  EXPECT_EQ(other->F_GD(CTP_KESSA_GRIFFLAENGE_D), 150.0);
  EXPECT_EQ(other->F_GS(CTP_KESSA_GRIFFGRAFIK_S), "old");
  EXPECT_EQ(other->F_GS(FN_KESSA_GRIFF_OPTIONAL_BG_SUFFIX_S), "_old");
  EXPECT_FALSE(other->FeatureExistsFeatureLocal(FN_KESSA_FRONT_AUSFFAM_S));
}

}  // namespace

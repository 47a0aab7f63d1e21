// Size corrections: the plinth shortening that lowers a unit with a surcharge position and gives the height back,
// and the clamping of a size into the object's limits.
#include <gtest/gtest.h>

#include <string>

#include "KessaTestData.h"
#include "KessaUtil/KessaUtil.h"
#include "QxTestScene.h"
#include "kessa_keys.h"

namespace {

// The possible flag is passed in, so one test can load tables that forbid shortening. The ctp rows
// give surcharge article SK30 in quantity 2, and a suppression row keyed 4000104.
KessaTables PlinthTables(const std::string& possible) {
  return {
      {"P6-proginfo", "SOCKEL_KUERZUNG_MOEGLICH_L~" + possible + "\n"},
      {"P6-ctp",
       "*~CTP_KESSA_SOCKELKUERZUNG_AUFPREIS_S~~~SK30\n"
       "*~CTP_KESSA_SOCKELKUERZUNG_MENGE_L~~~2\n"
       "4000104~CTP_KESSA_SOCKELKUERZUNG_UNTERDRUECKEN_L~~~1\n"},
  };
}

class PlinthShortening : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.errors().empty());
    RegisterKessaLibrary(scene.mc());
    // Every test starts with a cabinet "u" of height 2200 whose original maximum height is also
    // 2200.
    unit = Unit("u", TYPEID_SCHRANK, 2200.0);
  }

  CPO_QX* Unit(const std::string& id, long type, double originalMax) {
    CPO_QX* placed = scene.PlaceNamed(id, type, "kessa", nullptr, {1000, 600, 2200});
    placed->AddString(ATTR_PROGRAM_CODE, "P6", true);
    // An originalMax of 0 or less leaves the original-maximum feature unset.
    if (originalMax > 0.0) placed->F_SD(FN_KESSA_DIMZ_MAX_ORGI_D, originalMax);
    return placed;
  }

  void Shorten(CPO_QX* object, double shortening) {
    // The shortening is written before the run, because SetSockelkuerzung takes it from the
    // object.
    object->AddDouble(ATTR_DOUBLE_4001006, shortening, true);
    GetKessaUtil()->SetSockelkuerzung(object);
  }

  // The surcharge position sits under the object's GUID followed by "/100.44".
  const CPO_QX* Position(const CPO_QX* object) { return scene.mc().SearchLObyGuid(object->GetGUID() + "/100.44"); }

  QxTestScene scene;
  KessaTestData data{{{"P6", PlinthTables("1")}}};
  CPO_QX* unit = nullptr;
};

// A 30 shortening lowers 2200 to 2170, both as the height and as the maximum height. It adds a
// polygon keyed "4001006" and a position of two SK30 with height 30.
TEST_F(PlinthShortening, AShorteningLowersTheUnitWithItsPositionAndRemovingItGivesTheHeightBack) {
  Shorten(unit, 30.0);
  EXPECT_EQ(unit->GetDimZ(), 2170.0);
  EXPECT_EQ(unit->GetDoubleLocal(ATTR_DIM_Z_MAX, 0.0), 2170.0);
  EXPECT_EQ(unit->GetDoubleLocal(ATTR_APPLIED_PLINTH_SHORTENING, 0.0), 30.0);
  EXPECT_TRUE(unit->IfIsKey(KEY_PLINTH_SHORTENING));
  ASSERT_EQ(unit->RecordedPolygons().size(), 1u);
  EXPECT_EQ(unit->RecordedPolygons()[0].key, "4001006");
  const CPO_QX* position = Position(unit);
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->GetTypeId(), CLASS_ARTICLE_POSITION);
  EXPECT_EQ(position->GetStringLocalTemp(ATTR_POS_ARTICLE_NO, ""), "SK30");
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 2);
  EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0.0), 30.0);
  EXPECT_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, -1.0), 0.0);

  // The same shortening again leaves 2170 rather than 2140, so the result is taken from the
  // original height and not from the current one.
  Shorten(unit, 30.0);
  EXPECT_EQ(unit->GetDimZ(), 2170.0);

  // A shortening of 0 restores 2200 and removes the applied value.
  Shorten(unit, 0.0);
  EXPECT_EQ(unit->GetDimZ(), 2200.0);
  EXPECT_EQ(unit->GetDoubleLocal(ATTR_DIM_Z_MAX, 0.0), 2200.0);
  EXPECT_FALSE(unit->ExistsDoubleLocal(ATTR_APPLIED_PLINTH_SHORTENING));
}

TEST_F(PlinthShortening, WithoutAnOriginalMaximumHeightNothingIsShortened) {
  CPO_QX* unknown = Unit("n", TYPEID_SCHRANK, 0.0);
  Shorten(unknown, 30.0);
  EXPECT_EQ(unknown->GetDimZ(), 2200.0);
  EXPECT_FALSE(unknown->ExistsDoubleLocal(ATTR_DIM_Z_MAX));
  EXPECT_FALSE(unknown->ExistsDoubleLocal(ATTR_APPLIED_PLINTH_SHORTENING));
  EXPECT_EQ(Position(unknown), nullptr);
}

TEST_F(PlinthShortening, WhereShorteningIsNotPossibleAnEarlierOneStays) {
  Shorten(unit, 30.0);
  // A shelf is not shortened and gets no plinth-shortening key, even though its program allows
  // shortening.
  CPO_QX* shelf = Unit("s", TYPEID_SCH_REGAL, 2200.0);
  Shorten(shelf, 30.0);
  EXPECT_EQ(shelf->GetDimZ(), 2200.0);
  EXPECT_FALSE(shelf->IfIsKey(KEY_PLINTH_SHORTENING));

  // While these tables, with a possible flag of 0, are loaded, a request to remove the shortening
  // leaves the unit at 2170.
  KessaTestData impossible({{"P6", PlinthTables("0")}});
  Shorten(unit, 0.0);
  EXPECT_EQ(unit->GetDimZ(), 2170.0);
  EXPECT_EQ(unit->GetDoubleLocal(ATTR_APPLIED_PLINTH_SHORTENING, 0.0), 30.0);
}

TEST(StretchLimits, TheSizeIsClampedIntoItsLimitsAndAMissingLimitIsNotApplied) {
  QxTestScene scene;
  CPO_QX* object = scene.Place(CLASS_PLAIN_VOLUME, "_global", nullptr, {2500, 300, 1000});
  object->AddDouble(ATTR_DIM_X_MIN, 400.0, true);
  object->AddDouble(ATTR_DIM_X_MAX, 2200.0, true);
  object->AddDouble(ATTR_DIM_Y_MIN, 350.0, true);
  object->AddDouble(ATTR_DIM_Y_MAX, 650.0, true);
  GetKessaUtil()->StretchMinMaxMasseKorrigieren(object);
  // Width 2500 is cut to its maximum 2200 and depth 300 is raised to its minimum 350. Height 1000
  // has no limits and stays.
  EXPECT_EQ(object->GetDim(), (QxPoint{2200, 350, 1000}));

  // The test only requires that a null object returns without failing.
  GetKessaUtil()->StretchMinMaxMasseKorrigieren(nullptr);
}

}  // namespace

// The TV shelf, OA, side-element inserts and the interior check area.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KessaFittingScene.h"
#include "qx/geometry/QxRoof.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

// Fixture for the insert tests; each test builds its inserts through InCabinet, and all share the
// two programs given to the base fixture.
class SmallInserts : public KessaFittingTest {
 protected:
  // Registers programs WK50 and SI1, both with empty table sets; WK50 is used only where the test
  // needs the mode program, and SI1 is the default of InCabinet.
  SmallInserts() : KessaFittingTest({{"WK50", {}}, {"SI1", {}}}) {}

  // Builds a 1000 x 600 x 2000 cabinet, a 500 x 560 x 300 geometry holder inside it and the insert
  // of the same size under the holder. The insert gets the graphic names T100 and tvboden, which
  // the tests read back as position text "100.0" and body name "10.0".
  CPO_QX* InCabinet(long type, const std::string& program = "SI1") {
    CPO_QX* cabinet = Place(TYPEID_SCHRANK, program, {1000, 600, 2000});
    CPO_QX* holder = scene.Place(CLASS_GEOMETRY_PART, "_global", cabinet, {500, 560, 300});
    CPO_QX* insert = Place(type, program, {500, 560, 300}, holder);
    insert->AddString(ATTR_GRAPHIC_NAME, "T100", true);
    insert->AddString(ATTR_GRAPHIC_NAME_1001, "tvboden", true);
    return insert;
  }
};

// In WK50 the first run with master insert mode 2 orders nothing ("-"); only after a run that saw
// mode 1 does a later run with mode 2 order T100. In SI1 no host answer is set, and the shelf
// orders T100 and draws tvboden straight away.
TEST_F(SmallInserts, TvShelfInTheModeProgramOrdersOnceItSawTheMasterInsertMode) {
  CPO_QX* shelf = InCabinet(TYPEID_SCH_FITTING_TVREGAL, "WK50");
  QxHostAnswers::Get().SetFor(shelf, "GetFittingMasterInsertmode", 2L);
  Run(shelf);
  EXPECT_EQ(PositionText(shelf, "100.0"), "-");
  QxHostAnswers::Get().SetFor(shelf, "GetFittingMasterInsertmode", 1L);
  Run(shelf);
  QxHostAnswers::Get().SetFor(shelf, "GetFittingMasterInsertmode", 2L);
  Run(shelf);
  EXPECT_EQ(PositionText(shelf, "100.0"), "T100");

  CPO_QX* other = InCabinet(TYPEID_SCH_FITTING_TVREGAL);
  Run(other);
  EXPECT_EQ(PositionText(other, "100.0"), "T100");
  EXPECT_EQ(BodyName(other, "10.0"), "tvboden");
}

TEST_F(SmallInserts, TvHolderOnlyForTvGraphics) {
  // Only the exact graphic name regal_TV gives the holder position A0044.96TV and the body
  // TV_HALTER_REGAL. The lower-case regal_tv and a plain TV give neither, so the match is case
  // sensitive.
  for (const auto& [graphic, holder] :
       {std::pair{"regal_TV", "A0044.96TV"}, std::pair{"regal_tv", "-"}, std::pair{"TV", "-"}}) {
    SCOPED_TRACE(graphic);
    CPO_QX* shelf = InCabinet(TYPEID_SCH_FITTING_TVREGAL);
    shelf->AddString(ATTR_GRAPHIC_NAME_1003, graphic, true);
    Run(shelf);
    EXPECT_EQ(PositionText(shelf, "455.545645"), holder);
    EXPECT_EQ(BodyName(shelf, "1.435435"), holder == std::string("-") ? "-" : "TV_HALTER_REGAL");
  }
}

TEST_F(SmallInserts, OaInsertDrawsItsSuffixedBodyAndOrdersNothing) {
  // The suffix in ATTR_STRING_14118 is joined to the body name with an underscore: "" keeps
  // tvboden, and "li" gives tvboden_li. Neither case has a position "100.0".
  for (const auto& [suffix, body] : {std::pair{"", "tvboden"}, std::pair{"li", "tvboden_li"}}) {
    CPO_QX* insert = InCabinet(TYPEID_SCH_FITTING_INSERT_OA);
    insert->AddString(ATTR_STRING_14118, suffix, true);
    Run(insert);
    EXPECT_EQ(BodyName(insert, "10.0"), body);
    EXPECT_EQ(PositionText(insert, "100.0"), "-");
  }
}

// The master's x position sets the side: 0.0 gives L and 0.1 gives R. Removal needs the mirror
// feature set to "1" together with either a left neighbour of type code SCHWEBETUER or an own type
// code DREHTUER. OFFEN is not removed, and without the mirror feature even both codes keep the
// element.
TEST_F(SmallInserts, SideElementTakesItsSideAndMayNotStandBesideSlidingDoors) {
  struct Case {
    double masterX;
    bool mirror;
    std::string leftCode;
    std::string ownCode;
    std::string side;
    bool removed;
  };
  const std::vector<Case> cases = {
      {0.0, false, "", "", "L", false},          {0.1, false, "", "", "R", false},
      {0.0, true, "SCHWEBETUER", "", "L", true}, {0.0, true, "", "DREHTUER", "L", true},
      {0.0, true, "", "OFFEN", "L", false},      {0.0, false, "SCHWEBETUER", "DREHTUER", "L", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.masterX) + c.leftCode + c.ownCode);
    CPO_QX* element = InCabinet(TYPEID_SCH_FITTING_INSERT_SEITENELEMENTE);
    element->AddString(ATTR_GRAPHIC_NAME_1001, "S.200", true);
    // The master sits in the same holder as the element; only its x position is varied.
    CPO_QX* master = scene.Place(CLASS_GEOMETRY_PART, "_global", element->GetParentLO(), {10, 10, 10});
    master->SetPosX(c.masterX);
    // The host hands back the master's GUID, which is how the pass finds the master object.
    QxHostAnswers::Get().SetFor(element, "GetFittingMasterInsertPointer", master->GetGUID());
    if (c.mirror) element->F_SS(FN_KESSA_SPIEGEL_PAVISK_SCHWEBER_AUSSEN_L, "1");
    // The neighbour has no parent; it is reached only through its GUID in the element's
    // left-neighbour feature.
    CPO_QX* neighbour = scene.Place(CLASS_GEOMETRY_PART, "_global", nullptr, {10, 10, 10});
    neighbour->AddString(ATTR_TYPE_CODE_1, c.leftCode, true);
    element->F_SS(FN_QX_GA_GUID_NACHBAR_LINKS_S, neighbour->GetGUID());
    element->AddString(ATTR_TYPE_CODE_1, c.ownCode, true);
    Run(element);
    EXPECT_EQ(element->F_GS(FN_KESSA_FITTING_AUSRICHTUNG_S), c.side);
    // Removal marks the holder (the element's parent) for deletion, and the removed element then
    // has neither a position nor a body.
    EXPECT_EQ(element->GetParentLO()->IsMarkedForDeletion(), c.removed);
    EXPECT_EQ(PositionText(element, "111.1"), c.removed ? "-" : "S.200");
    EXPECT_EQ(BodyName(element, "10.0"), c.removed ? "-" : "T100");
  }
}

// A deduction of 99 set before the run is gone afterwards when no roof is set, while the body
// still takes its name from ATTR_STRING_14099.
TEST_F(SmallInserts, CheckAreaWithoutRoofPublishesNoDeduction) {
  CPO_QX* area = InCabinet(TYPEID_INNENLEBEN_PRUEFBEREICH);
  area->F_SD(FN_KESSA_ABZUG_FITTINGHOEHE_DZ_D, 99.0);
  area->AddString(ATTR_STRING_14099, "pruef", true);
  Run(area);
  EXPECT_FALSE(area->FeatureExistsFeatureLocal(FN_KESSA_ABZUG_FITTINGHOEHE_DZ_D));
  EXPECT_EQ(BodyName(area, "10.0"), "pruef");
}

TEST_F(SmallInserts, CheckAreaPublishesHowFarTheRoofCutsItsRearEdges) {
  // The area stands at the origin, 500 wide and 2200 high; the roof falls to the left from a knee wall at x 0, so it
  // cuts the left edge (P4 to P8) lower than the right (P3 to P7), and past its depth not at all.
  struct Case {
    double knee;
    double ridge;
    double depth;
    double deduction;  // -1: no feature
  };
  // Deduction = area height 2200 minus the lower of the two edge cuts. Case one: 2200 - 1800 =
  // 400. Case two: 2200 - 1700 = 500.
  const std::vector<Case> cases = {
      {1800.0, 2400.0, 300.0, 400.0},    // left edge at 1800, right edge past the slope
      {1700.0, 2100.0, 1000.0, 500.0},   // left edge at 1700, right at 1900: the lower counts
      {2199.9995, 2400.0, 300.0, -1.0},  // within 0.001 of the top corner: no cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.knee);
    // The roof is set anew for each case before the area is placed; an empty string is the success
    // answer.
    ASSERT_EQ(QxSetRoomRoof(scene.mc(), {.type = 2,
                                         .lowPointType = 8,
                                         .kneeHeight = c.knee,
                                         .ridgeHeight = c.ridge,
                                         .depth = c.depth,
                                         .wall = 0.0}),
              "");
    CPO_QX* area = InCabinet(TYPEID_INNENLEBEN_PRUEFBEREICH);
    // InCabinet gives a height of 300, so the height is raised to 2200 for the cuts to fall within
    // the area.
    area->SetDim({500, 560, 2200});
    Run(area);
    EXPECT_EQ(area->FeatureExistsFeatureLocal(FN_KESSA_ABZUG_FITTINGHOEHE_DZ_D), c.deduction >= 0.0);
    // F_GD falls back to 0.0 when the feature is absent, so the no-feature case compares against
    // max(-1, 0) = 0.
    EXPECT_NEAR(area->F_GD(FN_KESSA_ABZUG_FITTINGHOEHE_DZ_D, 0.0), std::max(c.deduction, 0.0), 1e-9);
  }
}

}  // namespace

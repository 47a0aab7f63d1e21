// The cabinet fitting inserts leave the surcharge-shelf count of their topmost object when they are deleted, whether
// or not their pending flag shows them counted, and never below 0; the door property prints the free length under the
// roof from the rails two levels up and hands the height raster to the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KessaPropertyScene.h"
#include "qx/jt/QxHostAnswers.h"

namespace {

class CabinetFittingClasses : public KessaPropertyTest {
 protected:
  // A cabinet with the count at `counted`, and below it an insert of the type with its relevance and pending flag.
  CPO_QX* CountedInsert(long type, long relevant, long pending, long counted) {
    cabinet = Place(TYPEID_SCHRANK, {1000, 600, 2000});
    cabinet->F_SL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, counted);
    CPO_QX* insert = scene.Place(type, "kessa", cabinet, {960, 560, 20});
    insert->F_SL(FN_KESSA_FI_SOLL_IST_VERGLEICH_RELEVANT_FACHBOEDEN_L, relevant);
    if (pending >= 0) insert->AddLong(ATTR_SHELF_COUNT_PENDING, pending, true);
    return insert;
  }

  CPO_QX* cabinet = nullptr;
};

TEST_F(CabinetFittingClasses, DeletingARelevantInsertLowersTheCount) {
  struct Case {
    long type;
    long relevant;
    long pending;  // -1: never written (default 1)
    long counted;
    long after;
  };
  const Case cases[] = {
      {TYPEID_SCH_FITTING_INSERT, 1, 0, 3, 2},
      {TYPEID_SCH_FITTING_TVREGAL, 5, 0, 1, 0},
      {TYPEID_SCH_FITTING_INSERT, 0, 0, 3, 3},     // not relevant
      {TYPEID_SCH_FITTING_INSERT, 1, -1, 3, 2},    // pending flag never written
      {TYPEID_SCH_FITTING_TVREGAL, 1, 1, 3, 2},    // still pending
      {TYPEID_SCH_FITTING_INSERT, 1, 0, 0, 0},     // never below 0
      {TYPEID_SCH_FITTING_INSERT_OA, 1, 0, 3, 3},  // the OA insert does not count
      {TYPEID_SCH_FITTING_INSERT_SEITENELEMENTE, 1, 0, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " relevant " << c.relevant << " pending " << c.pending);
    CPO_QX* insert = CountedInsert(c.type, c.relevant, c.pending, c.counted);
    scene.mc().DeleteObject(insert);
    EXPECT_EQ(cabinet->GetChildCount(), 0);
    EXPECT_EQ(cabinet->F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, -9), c.after);
  }
}

class DoorPrint : public CabinetFittingClasses {
 protected:
  // Rails (two levels up) over a group over the door property of width 1000 and height 2000.
  CPO_QX* Doors() {
    rails = Place(TYPEID_SCHIENEN, {1000, 600, 40});
    CPO_QX* group = scene.Place(30012, "_global", rails, {1000, 600, 2000});
    return scene.Place(TYPEID_SCH_EIGENSCH_TUEREN, "kessa", group, {1000, 20, 2000});
  }
  CPO_QX* rails = nullptr;
};

TEST_F(DoorPrint, FreeLengthStandsAboveTheDoorsOnTheSideAwayFromTheRoof) {
  struct Case {
    const char* side;
    bool roofValues;
    const char* text;
    double x;
  };
  const Case cases[] = {
      {"L", true, "60", 700}, {"R", true, "60", 300}, {"X", true, "60", 500}, {"", false, "100", 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    CPO_QX* doors = Doors();
    if (c.roofValues) {
      rails->AddDouble(ATTR_DOUBLE_4001135, 600, true);
      rails->AddString(ATTR_STRING_4001134, c.side, true);
    }
    long returned = -1;
    const std::vector<QxGraphicPrimitive> drawn = Print(doors, 50, &returned);
    EXPECT_EQ(returned, 0);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, c.text);
    EXPECT_EQ(drawn[0].styleName, "CONTINUOUS01");
    EXPECT_EQ(drawn[0].property, 2.0);
    ASSERT_EQ(drawn[0].points.size(), 3u);
    const QxPoint corners[3] = {doors->GetP1(), doors->GetP2(), doors->GetP3()};
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(drawn[0].points[i].x, c.x);
      EXPECT_DOUBLE_EQ(drawn[0].points[i].z, corners[i].z + 2050);
    }
  }
}

TEST_F(DoorPrint, HeightRasterAnswersOrLeavesAnInfoPointAtTheCornerHeight) {
  CPO_QX* doors = Doors();
  rails->AddDouble(ATTR_DOUBLE_4001136, 1500, true);
  long returned = -1;
  std::vector<QxGraphicPrimitive> drawn = Print(doors, 50, &returned);
  EXPECT_EQ(returned, 0);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].kind, "infopoint");
  EXPECT_EQ(drawn[1].infoKind, 4);
  ASSERT_EQ(drawn[1].points.size(), 1u);
  EXPECT_EQ(drawn[1].points[0], (QxPoint{doors->GetP5().x, doors->GetP5().y, 1500}));
  EXPECT_EQ(scene.recorder().CallsNamed("CPO_JT::EvaluateData4Print").size(), 1u);

  QxHostAnswers::Get().SetFor(doors, "EvaluateData4Print_RasterZ", 7L);
  drawn = Print(doors, 50, &returned);
  EXPECT_EQ(returned, 7);
  EXPECT_EQ(drawn.size(), 1u);  // the text only
  EXPECT_EQ(scene.recorder().CallsNamed("CPO_JT::EvaluateData4Print").size(), 1u);
  EXPECT_EQ(scene.recorder().CallsNamed("EvaluateData4Print_RasterZ").size(), 2u);
}

TEST_F(DoorPrint, OtherViewsAndASwitchedOffLabelOnlyPrintTheBase) {
  CPO_QX* doors = Doors();
  rails->AddDouble(ATTR_DOUBLE_4001136, 1500, true);
  EXPECT_TRUE(Print(doors, 10).empty());
  doors->AddLong(ATTR_PRINT_LABEL_OFF, 1, true);
  EXPECT_TRUE(Print(doors, 50).empty());
  EXPECT_TRUE(scene.recorder().CallsNamed("EvaluateData4Print_RasterZ").empty());
  EXPECT_EQ(scene.recorder().CallsNamed("CPO_JT::EvaluateData4Print").size(), 2u);
}

}  // namespace

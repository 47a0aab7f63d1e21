// The property-object pass and the shared print label: the choice turns into a body, an order position and a label;
// an unchosen option requests nothing and keeps no label; the label is drawn only in view 50, lifted and shifted by
// its offsets, and the base print's answer is always returned.
#include <gtest/gtest.h>

#include <vector>

#include "KessaPropertyScene.h"

namespace {

using PropertySkeleton = KessaPropertyTest;

TEST_F(PropertySkeleton, TwoRunsKeepTheSameTwoChildrenWithTheSameValues) {
  CPO_QX* cabinet = Place(TYPEID_SCHRANK, {1000, 600, 2000});
  CPO_QX* rail = PlaceOption(TYPEID_EIGENSCH_KLEIDERSTANGE_GEBOGEN, cabinet, "KS90", {800, 50, 30});
  Run(rail);
  Run(rail);
  ASSERT_EQ(rail->GetChildCount(), 2);
  EXPECT_EQ(BodyName(rail), "KS90");
  EXPECT_EQ(KessaChild(rail, "20.11")->GetDim(), (QxPoint{800, 50, 30}));
  EXPECT_EQ(PositionText(rail), "ZM.KS90");
  const CPO_QX* position = KessaChild(rail, "102.12131");
  EXPECT_EQ(position->GetLongLocalTemp(ATTR_POS_QUANTITY, 0), 1);
  EXPECT_EQ(PositionKind(rail), 1);
  EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_X, 0), 800);
  EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(ATTR_POS_DIM_Z, 0), 30);
  EXPECT_EQ(LabelText(rail), "KS90");
  EXPECT_DOUBLE_EQ(rail->GetDoubleLocal(ATTR_PRINT_LABEL_DZ, 0), 30);
  EXPECT_EQ(rail->RecordedPolygons().size(), 1u);
}

// Form R (the TV holder) drops its label at the start of the pass, form E (the rail) when nothing is chosen: either
// way an unchosen option has no label and no children.
TEST_F(PropertySkeleton, AnUnchosenOptionRequestsNothingAndKeepsNoLabel) {
  CPO_QX* cabinet = Place(TYPEID_SCHRANK, {1000, 600, 2000});
  for (long type : {TYPEID_EIGENSCH_KLEIDERSTANGE_GEBOGEN, TYPEID_EIGENSCH_TVHALTER}) {
    SCOPED_TRACE(type);
    CPO_QX* option = PlaceOption(type, cabinet, "X1");
    Run(option);
    ASSERT_EQ(option->GetChildCount(), 2);
    option->DelString(ATTR_STRING_4001005);
    Run(option);
    EXPECT_EQ(option->GetChildCount(), 0);
    EXPECT_EQ(LabelText(option), "-");
  }
}

TEST_F(PropertySkeleton, LabelIsDrawnOnlyInView50WhileSwitchedOnAndNotEmpty) {
  CPO_QX* cabinet = Place(TYPEID_SCHRANK, {1000, 600, 2000});
  CPO_QX* rail = PlaceOption(TYPEID_EIGENSCH_KLEIDERSTANGE_GEBOGEN, cabinet, "KS90", {800, 50, 20});
  Run(rail);
  long returned = -1;
  EXPECT_TRUE(Print(rail, 10, &returned).empty());
  EXPECT_EQ(returned, 0);
  const std::vector<QxGraphicPrimitive> label = Print(rail, 50);
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0].text, "KS90");
  EXPECT_DOUBLE_EQ(label[0].size, 4);
  EXPECT_EQ(label[0].styleName, "CONTINUOUS01");
  EXPECT_EQ(label[0].property, 2.0);
  rail->AddLong(ATTR_PRINT_LABEL_OFF, 7, true);
  EXPECT_TRUE(Print(rail, 50).empty());
  rail->AddLong(ATTR_PRINT_LABEL_OFF, 0, true);
  rail->AddString(ATTR_PRINT_LABEL_TEXT, "", true);
  EXPECT_TRUE(Print(rail, 50).empty());
  // The base print answers every time.
  EXPECT_EQ(scene.recorder().CallsNamed("CPO_JT::EvaluateData4Print").size(), 4u);
}

// P1 takes the offsets as its coordinates, P2 and P3 move by them; the end panel lifts by 500, the others by 100.
TEST_F(PropertySkeleton, LabelPointsTakeTheShiftAndTheLift) {
  CPO_QX* cabinet = Place(TYPEID_SCHRANK, {1000, 600, 2000});
  CPO_QX* rail = PlaceOption(TYPEID_EIGENSCH_KLEIDERSTANGE_GEBOGEN, cabinet, "", {800, 50, 20});
  CPO_QX* panel = Place(TYPEID_ABSCHLUSSWANGE, {20, 600, 2000}, cabinet);
  for (CPO_QX* object : {rail, panel}) {
    object->AddString(ATTR_PRINT_LABEL_TEXT, "L", true);
    object->AddDouble(ATTR_PRINT_LABEL_DX, 30, true);
    object->AddDouble(ATTR_PRINT_LABEL_DZ, 20, true);
  }
  const std::vector<QxGraphicPrimitive> railLabel = Print(rail, 50);
  ASSERT_EQ(railLabel.size(), 1u);
  EXPECT_EQ(railLabel[0].points, (std::vector<QxPoint>{{30, 0, 120}, {830, 0, 120}, {830, 50, 120}}));
  const std::vector<QxGraphicPrimitive> panelLabel = Print(panel, 50);
  ASSERT_EQ(panelLabel.size(), 1u);
  EXPECT_EQ(panelLabel[0].points, (std::vector<QxPoint>{{30, 0, 520}, {50, 0, 520}, {50, 600, 520}}));
  // Without offsets only the lift remains.
  rail->DelDouble(ATTR_PRINT_LABEL_DX);
  rail->DelDouble(ATTR_PRINT_LABEL_DZ);
  EXPECT_EQ(Print(rail, 50)[0].points, (std::vector<QxPoint>{{0, 0, 100}, {800, 0, 100}, {800, 50, 100}}));
}

TEST_F(PropertySkeleton, CompartmentFrontAndUnlabelledPropertiesDrawNoLabel) {
  CPO_QX* cabinet = Place(TYPEID_SCHRANK, {1000, 600, 2000});
  for (long type :
       {TYPEID_EIGENSCH_DREHTUER_FACH_FRONTBEREICH, TYPEID_EIGENSCH_ABSCHLUSSWANGE, TYPEID_EIGENSCH_AUFSTECKPOLSTER}) {
    CPO_QX* object = Place(type, {500, 20, 1900}, cabinet);
    object->AddString(ATTR_PRINT_LABEL_TEXT, "never", true);
    long returned = -1;
    EXPECT_TRUE(Print(object, 50, &returned).empty()) << type;
    EXPECT_EQ(returned, 0);
  }
}

}  // namespace

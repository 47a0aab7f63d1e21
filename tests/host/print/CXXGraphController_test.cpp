// The print drawing: what each item records, the extent, dimension lines through their given point, the text
// handed back by AddText and the text-header rule.

#include "qx/print/CXXGraphController.h"

#include <gtest/gtest.h>

#include "qx/jt/JtTools.h"
#include "qx/print/CXXPrintPage.h"
#include "qx/print/QxPrintedPages.h"

namespace {

// Compares only x and y, to within 1e-9; z is ignored.
void ExpectPoint(const QxPoint& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(CXXGraphController, RecordsItemsAndTheirExtent) {
  CXXGraphController drawing;
  drawing.AddLine(0, 0, 1200, 0, true);
  // AddText returns a handle to the stored item, and that handle stays valid while more items are
  // added.
  CXXGraphItem* text = drawing.AddText(0, 77, 2.0, 0.0, 7, "KV10.9Z5A", "Arial", true);
  drawing.AddDimHorizontal(0, 95, 1200, 95, 0.0, 195, "1200", 0, 0, true, 0.0);
  text->weight = 4.0;  // the caller changes the text through the handle after more items were added
  drawing.RecalcExtended(true);

  ASSERT_EQ(drawing.Items().size(), 3u);
  // The weight set through the handle shows on item 1, so the handle points at the stored item and
  // not at a copy.
  EXPECT_EQ(drawing.Items()[1].weight, 4.0);
  const CXXGraphItem& dim = drawing.Items()[2];
  EXPECT_EQ(dim.kind, CXXGraphItem::Kind::kDim);
  // Without a dimTextHeight of its own, a dimension takes the default height of 2.5.
  EXPECT_EQ(dim.height, 2.5);
  // Points 2 and 3 of the dimension lie at y = 195, the given point, not at the measured y = 95.
  ExpectPoint(dim.points[2], 0, 195);
  ExpectPoint(dim.points[3], 1200, 195);
  EXPECT_EQ(drawing.GetExtMinMax().GetDX(), 1200.0);
  // The dimension line counts toward the extent, which spans 0 to 1200 in x and 0 to 195 in y.
  EXPECT_EQ(drawing.GetExtMinMax().GetDY(), 195.0);
}

TEST(CXXGraphController, LinearDimensionLineRunsParallelThroughItsPoint) {
  CXXGraphController drawing;
  drawing.dimTextHeight = 5.0;
  // The measured edge runs from (300, 300) to (300, 100) at −90 degrees, so the dimension line
  // passes through x = 310 with the same y values.
  drawing.AddDimLinearAngle({300, 300, 0}, {300, 100, 0}, {310, 100, 0}, -90.0, "200", 0, 0, true, 0.0);
  drawing.AddDimLinearAngle({0, 0, 0}, {300, 400, 0}, {0, 0, 0}, 0.0, "500", 0, 0, true, 0.0);
  const CXXGraphItem& vertical = drawing.Items()[0];
  ExpectPoint(vertical.points[2], 310, 300);
  ExpectPoint(vertical.points[3], 310, 100);
  EXPECT_EQ(vertical.height, 5.0);
  // The dimension takes the controller's dimTextHeight of 5.0 in force when it is added.
  EXPECT_EQ(vertical.angle, -90.0);
  // A point on the measured line: the dimension line lies on it.
  ExpectPoint(drawing.Items()[1].points[3], 300, 400);
}

TEST(CXXGraphController, ResetForgetsItemsPlacementAndDimensionHeight) {
  CXXGraphController drawing;
  drawing.AddLine({0, 0, 0}, {1, 1, 0}, true);
  drawing.SetScale(0.04);
  drawing.SetPos(20, 250);
  drawing.dimTextHeight = 4.0;
  drawing.RecalcExtended(true);
  // Reset returns the scale to 1, the position to the origin and the dimension height to 2.5,
  // besides dropping the items and the extent.
  drawing.Reset();
  EXPECT_TRUE(drawing.Items().empty());
  EXPECT_TRUE(drawing.GetExtMinMax().IsEmpty());
  EXPECT_EQ(drawing.GetScale(), 1.0);
  EXPECT_EQ(drawing.GetPos(), (QxPoint{0, 0, 0}));
  EXPECT_EQ(drawing.dimTextHeight, 2.5);
}

TEST(CXXPrintPage, KeepsTheDrawingAsItWasWhenAdded) {
  CXXGraphController drawing;
  drawing.AddLine(0, 0, 10, 0, true);
  drawing.SetScale(0.5);
  CXXPrintPage page;
  // The page stores a copy, so the Reset that follows leaves the scale of 0.5 and the line intact.
  page.Add(drawing);
  drawing.Reset();
  ASSERT_EQ(page.Drawings().size(), 1u);
  const QxPrintedDrawing record = QxRecordDrawing(page.Drawings()[0]);
  EXPECT_EQ(record.scale, 0.5);
  ASSERT_EQ(record.primitives.size(), 1u);
  EXPECT_EQ(record.primitives[0].kind, "line");
}

TEST(JtTools, TextHeaderSetsTheWeightAndIsRemoved) {
  const struct {
    const char* text;
    const char* after;
    double weight;
  } cases[] = {
      {"#02#KV10.9Z5A (Eiche)", "KV10.9Z5A (Eiche)", 2.0},
      {"#12#", "", 12.0},
      {"#2#x", "#2#x", 4.0},
      {"#AB#x", "#AB#x", 4.0},
      {"plain", "plain", 4.0},
  };
  for (const auto& c : cases) {
    CXXGraphController drawing;
    CXXGraphItem* text = drawing.AddText(0, 0, 3.0, 0.0, 1, c.text, "Arial", true);
    text->weight = 4.0;
    JtTools::CXXTextSetPropAndDelTextHeader(text);
    EXPECT_EQ(text->text, c.after) << c.text;
    EXPECT_EQ(text->weight, c.weight) << c.text;
  }
}

}  // namespace

// The section drawing: the scale divisor from the extent, the turn of tall sections, the placement in the drawing,
// width dimensions beside their lines and depth marks.

#include <cmath>

#include "CKRANZ_ZEICHNUNG.h"
#include "KessaPrintScene.h"

namespace {

// A rectangle of w x h at the origin as segments.
CPolyline Rectangle(double w, double h) {
  CPolyline r;
  const QxPoint p[] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
  for (int i = 0; i < 4; ++i) {
    r.AddVertex(p[i]);
    r.AddVertex(p[(i + 1) % 4]);
  }
  return r;
}

TEST(CrownSectionDrawing, ScaleDivisorFromTheExtent) {
  const CKRANZ_ZEICHNUNG print;
  const struct {
    double w, h, divisor;
  } cases[] = {
      {2400, 600, 1.6},
      {900, 600, 1.8},
      {1000, 600, 2.0},
      {3000, 600, 2.0},
      {6000, 600, 2.4},
      {2000, 3400, 2.125},  // too high for the middle width, then shrunk along the height's
                            // overshoot
      {6000, 3400, 2.4},    // both overshoot: the larger one counts
      {0, 0, 2.0},          // a section without footprint keeps the default
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(print.ErmittleMassstabsteiler(c.w, c.h), c.divisor, 1e-12) << c.w << " x " << c.h;
  }
}

TEST(CrownSectionDrawing, ExtentOfAPolyline) {
  const CKRANZ_ZEICHNUNG print;
  double w = -1, h = -1, minX = -1, minY = -1;
  CPolyline empty;
  print.ErmittleAusdehnung(w, h, minX, minY, empty);
  EXPECT_EQ((std::vector<double>{w, h, minX, minY}), (std::vector<double>{0, 0, 0, 0}));
  CPolyline r = Rectangle(2400, 600);
  r.AddVertex({-100, 50, 0});
  print.ErmittleAusdehnung(w, h, minX, minY, r);
  EXPECT_EQ((std::vector<double>{w, h, minX, minY}), (std::vector<double>{2500, 600, -100, 0}));
  // Far from the origin, on either side, the extent is the same.
  for (const QxPoint offset : {QxPoint{0, 300000, 0}, QxPoint{-300000, -300000, 0}, QxPoint{1e7, 0, 0}}) {
    CPolyline far;
    for (const QxPolylineVertex& v : r.Vertices()) far.AddVertex({v.point.x + offset.x, v.point.y + offset.y, 0});
    print.ErmittleAusdehnung(w, h, minX, minY, far);
    EXPECT_EQ((std::vector<double>{w, h, minX, minY}), (std::vector<double>{2500, 600, -100 + offset.x, offset.y}));
  }
}

class SectionDrawing : public KessaPrintTest {
 protected:
  // Draws a section of the cabinet outline with one width line and one depth line; answers the drawing.
  CXXGraphController Draw(CPolyline cabinets, CPolyline widths, CPolyline depths, double delta = 0.0) {
    CPolyline pieces;
    CQxVectorDouble values;
    for (std::size_t i = 0; i < depths.Vertices().size() / 2; ++i) values.Add(600.0);
    CXXGraphController drawing;
    print.ZeichneAbschnitt(drawing, cabinets, delta, pieces, widths, depths, values);
    turned = cabinets;
    return drawing;
  }
  static CPolyline Line(QxPoint a, QxPoint b) {
    CPolyline l;
    l.AddVertex(a);
    l.AddVertex(b);
    return l;
  }

  CKRANZ_ZEICHNUNG print;
  CPolyline turned;
};

TEST_F(SectionDrawing, PlacesTheSectionAboveTheMarginAndScalesIt) {
  const CXXGraphController drawing = Draw(Rectangle(2400, 600), Line({0, 650, 0}, {2400, 650, 0}), {});
  EXPECT_DOUBLE_EQ(drawing.GetScale(), 0.1 / 1.6);
  const double yOff = 2050.0 * 1.6 - (2050.0 * 1.6 * 600) / (2100.0 * 1.6) - 300.0;
  const CXXGraphItem& first = drawing.Items()[0];
  EXPECT_EQ(first.points[0], (QxPoint{300, yOff, 0}));
  const CXXGraphItem& width = drawing.Items()[4];
  ASSERT_EQ(width.kind, CXXGraphItem::Kind::kDim);
  EXPECT_EQ(width.text, "2400");
  EXPECT_EQ(width.height, 5.0);
  EXPECT_NEAR(width.points[2].y, 650 + yOff + 10, 1e-9);
}

TEST_F(SectionDrawing, ATallSectionIsTurnedOntoItsSide) {
  Draw(Rectangle(700, 790), {}, {});
  double w, h, minX, minY;
  print.ErmittleAusdehnung(w, h, minX, minY, turned);
  EXPECT_EQ((std::vector<double>{w, h}), (std::vector<double>{700, 790}));
  Draw(Rectangle(700, 900), {}, {});
  print.ErmittleAusdehnung(w, h, minX, minY, turned);
  EXPECT_NEAR(w, 900, 1e-9);
  EXPECT_NEAR(h, 700, 1e-9);
}

TEST_F(SectionDrawing, VerticalWidthLinesGetTheirDimensionBesideThem) {
  const CXXGraphController down = Draw(Rectangle(1000, 600), Line({1050, 600, 0}, {1050, 0, 0}), {});
  const CXXGraphItem& d = down.Items()[4];
  EXPECT_NEAR(d.points[2].x - d.points[0].x, 10.0, 1e-9);
  EXPECT_EQ(d.angle, -90.0);
  const CXXGraphController up = Draw(Rectangle(1000, 600), Line({1050, 0, 0}, {1050, 600, 0}), {});
  const CXXGraphItem& u = up.Items()[4];
  EXPECT_NEAR(u.points[2].x - u.points[0].x, -10.0, 1e-9);
  EXPECT_EQ(u.angle, 90.0);
}

TEST_F(SectionDrawing, DepthMarksLeaveTheirMiddleToTheValue) {
  CXXGraphController drawing;
  print.ZeichneTiefenmass(drawing, {500, 1000, 0}, {500, 400, 0}, 600.0);
  ASSERT_EQ(drawing.Items().size(), 3u);
  EXPECT_EQ(drawing.Items()[0].points, (std::vector<QxPoint>{{500, 780, 0}, {500, 830, 0}}));
  EXPECT_EQ(drawing.Items()[1].points, (std::vector<QxPoint>{{500, 620, 0}, {500, 570, 0}}));
  const CXXGraphItem& value = drawing.Items()[2];
  EXPECT_EQ(value.text, "600");
  EXPECT_EQ(value.points[0], (QxPoint{500, 700, 0}));
  EXPECT_EQ(value.angle, -90.0);
  EXPECT_EQ(value.code, 5);
  EXPECT_EQ(value.height, 4.0);

  print.ZeichneTiefenmass(drawing, {900, 50, 0}, {100, 50, 0}, 800.0);
  EXPECT_EQ(drawing.Items().back().angle, 180.0);
  // A corner leg of 0 gives a line without length: no mark at all.
  print.ZeichneTiefenmass(drawing, {50, 600, 0}, {50, 600, 0}, 0.0);
  EXPECT_EQ(drawing.Items().size(), 6u);
  for (const CXXGraphItem& item : drawing.Items()) {
    for (const QxPoint& p : item.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
}

}  // namespace

// The end shapes of the production drawing: every shape with both end types at both ends of a piece 1200 long and
// 75 deep, with the lines drawn and the corner each shape moves.

#include "DrawCrownEnd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One drawn line given by its two end points. The defaulted == compares all four doubles exactly,
// so expected coordinates must come out of the drawing code with no rounding difference.
struct Segment {
  double x1, y1, x2, y2;
  friend bool operator==(const Segment&, const Segment&) = default;
};

// Lets gtest print a mismatching segment as "(x1,y1)-(x2,y2)" in failure output instead of raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Segment& s) {
  return out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

// One row of the table below: shape and type go straight to DrawCrownEnd, side picks the end, and
// lines lists the expected segments in the order the drawing holds them.
struct EndCase {
  long shape;
  long type;
  double side;  // +1 left end, -1 right end
  std::vector<Segment> lines;
  QxPoint top;  // the corners after the call
  QxPoint bottom;
};

TEST(DrawCrownEnd, ShapesAndTypesAtBothEnds) {
  // Index 0 is the top corner at y 75 and index 1 the bottom corner at y 0; the left end sits at x
  // 0, the right end at x 1200.
  const QxPoint left[2] = {{0, 75, 0}, {0, 0, 0}};
  const QxPoint right[2] = {{1200, 75, 0}, {1200, 0, 0}};
  // The right-end rows mirror the left ones as x to 1200 - x: shape 1 type 1 draws 95..20 on the
  // left and 1105..1180 on the right. Shapes 1 and 2 move the bottom corner 75 inward (x 75 or
  // 1125), shape 3 moves the top corner, shape 0 moves neither, and shape 2 type 2 moves a corner
  // while drawing nothing.
  const EndCase cases[] = {
      {0, 1, 1, {{20, 0, 20, 75}}, left[0], left[1]},
      {0, 2, 1, {{0, 20, 40, 20}, {0, 55, 40, 55}, {40, 55, 40, 20}}, left[0], left[1]},
      {1, 1, 1, {{95, 0, 20, 75}}, left[0], {75, 0, 0}},
      {1, 2, 1, {{20, 55, 80, 55}, {80, 20, 55, 20}, {80, 20, 80, 55}}, left[0], {75, 0, 0}},
      {2, 1, 1, {{0, 75, -10, 65}, {-10, 65, 55, 0}, {55, 0, 75, 0}}, left[0], {75, 0, 0}},
      {2, 2, 1, {}, left[0], {75, 0, 0}},
      {3, 1, 1, {{20, 0, 95, 75}}, {75, 75, 0}, left[1]},
      {3, 2, 1, {{20, 20, 80, 20}, {80, 55, 55, 55}, {80, 55, 80, 20}}, {75, 75, 0}, left[1]},
      {0, 1, -1, {{1180, 0, 1180, 75}}, right[0], right[1]},
      {0, 2, -1, {{1200, 20, 1160, 20}, {1200, 55, 1160, 55}, {1160, 55, 1160, 20}}, right[0], right[1]},
      {1, 1, -1, {{1105, 0, 1180, 75}}, right[0], {1125, 0, 0}},
      {1, 2, -1, {{1180, 55, 1120, 55}, {1120, 20, 1145, 20}, {1120, 20, 1120, 55}}, right[0], {1125, 0, 0}},
      {2, 1, -1, {{1200, 75, 1210, 65}, {1210, 65, 1145, 0}, {1145, 0, 1125, 0}}, right[0], {1125, 0, 0}},
      {2, 2, -1, {}, right[0], {1125, 0, 0}},
      {3, 1, -1, {{1180, 0, 1105, 75}}, {1125, 75, 0}, right[1]},
      {3, 2, -1, {{1180, 20, 1120, 20}, {1120, 55, 1145, 55}, {1120, 55, 1120, 20}}, {1125, 75, 0}, right[1]},
      // Unknown shapes and types: the shape's corner move only.
      {4, 1, 1, {}, left[0], left[1]},
      {1, 3, 1, {}, left[0], {75, 0, 0}},
  };
  for (const EndCase& c : cases) {
    // Each case starts from copies of the const corners, because DrawCrownEnd changes top and
    // bottom and one case must not feed the next.
    const QxPoint* corners = c.side > 0 ? left : right;
    QxPoint top = corners[0];
    QxPoint bottom = corners[1];
    // A fresh drawing per case, so Items() holds only the lines of this call.
    CXXGraphController drawing;
    // The expected lines sit 20 in from the end (x 20 or 1180, y 20 or 55), and 75.0 is the depth
    // of the piece.
    DrawCrownEnd(drawing, c.shape, c.type, top, bottom, 20.0, 75.0, c.side);
    std::vector<Segment> lines;
    // Only the first two points of each item are read, so every item is compared as one straight
    // segment.
    for (const CXXGraphItem& item : drawing.Items()) {
      lines.push_back({item.points[0].x, item.points[0].y, item.points[1].x, item.points[1].y});
    }
    // All cases run inside one test, so the label is what tells a failure's shape, type and end
    // apart.
    const std::string label =
        "shape " + std::to_string(c.shape) + " type " + std::to_string(c.type) + (c.side > 0 ? " left" : " right");
    EXPECT_EQ(lines, c.lines) << label;
    EXPECT_EQ(top, c.top) << label;
    EXPECT_EQ(bottom, c.bottom) << label;
  }
}

}  // namespace

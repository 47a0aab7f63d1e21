#include "DrawCrownEnd.h"

#include <cmath>

namespace {

void Line(CXXGraphController& drawing, double x1, double y1, double x2, double y2) {
  drawing.AddLine(x1, y1, x2, y2, true);
}

// The slot of an attached end (type 2): two lines in from the end at the gap from top and bottom and the slot's
// bottom between them, for shapes 0, 1 and 3.
void DrawSlot(CXXGraphController& drawing, long shape, const QxPoint& T, const QxPoint& B, double e, double g) {
  switch (shape) {
    case 0:
      Line(drawing, B.x, B.y + g, B.x + 2 * e, B.y + g);
      Line(drawing, B.x, T.y - g, B.x + 2 * e, T.y - g);
      Line(drawing, T.x + 2 * e, T.y - g, B.x + 2 * e, B.y + g);
      break;
    case 1:
      Line(drawing, T.x + e, T.y - g, T.x + 4 * e, T.y - g);
      Line(drawing, T.x + 4 * e, B.y + g, B.x - e, B.y + g);
      Line(drawing, T.x + 4 * e, B.y + g, T.x + 4 * e, T.y - g);
      break;
    case 3:
      Line(drawing, B.x + e, B.y + g, B.x + 4 * e, B.y + g);
      Line(drawing, B.x + 4 * e, T.y - g, T.x - e, T.y - g);
      Line(drawing, B.x + 4 * e, T.y - g, B.x + 4 * e, B.y + g);
      break;
    default:
      break;
  }
}

// The angled end of shape 2: from the top corner in and down to the bottom line, then back to the bottom corner.
void DrawAngledEnd(CXXGraphController& drawing, const QxPoint& T, const QxPoint& B, double e) {
  const double m = -e / 2.0;
  Line(drawing, T.x, T.y, T.x + m, T.y - std::fabs(m));
  Line(drawing, T.x + m, T.y - std::fabs(m), B.x - e, B.y);
  Line(drawing, B.x - e, B.y, B.x, B.y);
}

}  // namespace

void DrawCrownEnd(CXXGraphController& drawing, long shape, long type, QxPoint& top, QxPoint& bottom, double gap,
                  double depth, double side) {
  if (shape < 0 || shape > 3) return;
  const double e = side * gap;
  // The mitre: shapes 1 and 2 cut the bottom corner back, shape 3 the top corner.
  if (shape == 1 || shape == 2) bottom.x += side * depth;
  if (shape == 3) top.x += side * depth;
  if (type == 1 && shape == 2) {
    DrawAngledEnd(drawing, top, bottom, e);
  } else if (type == 1) {
    Line(drawing, bottom.x + e, bottom.y, top.x + e, top.y);
  } else if (type == 2) {
    DrawSlot(drawing, shape, top, bottom, e, gap);
  }
}

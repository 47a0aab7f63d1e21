/*
 * Collects drawing items in order: lines, texts, linear and angle dimensions, each with its points
 * and text properties, and computes the extent over all item points.
 */
#include "qx/print/CXXGraphController.h"

#include <cmath>

#include "qx/core/CQxMath3D.h"

void CXXGraphController::AddLine(double x1, double y1, double x2, double y2, bool flag) {
  // The two-dimensional form places both ends on the plane z = 0.
  AddLine(QxPoint{x1, y1, 0.0}, QxPoint{x2, y2, 0.0}, flag);
}

void CXXGraphController::AddLine(const QxPoint& from, const QxPoint& to, bool /*flag*/) {
  // The flag is ignored; a line holds just its two end points.
  CXXGraphItem& line = items_.emplace_back();
  line.kind = CXXGraphItem::Kind::kLine;
  line.points = {from, to};
}

CXXGraphItem* CXXGraphController::AddText(double x, double y, double height, double angle, long code,
                                          const std::string& text, const std::string& font, bool /*flag*/) {
  CXXGraphItem& item = items_.emplace_back();
  item.kind = CXXGraphItem::Kind::kText;
  item.points = {{x, y, 0.0}};
  item.text = text;
  item.height = height;
  item.angle = angle;
  item.code = code;
  item.font = font;
  // Returns the new item so the caller can change it further, e.g. its weight.
  return &item;
}

void CXXGraphController::AddDimHorizontal(double x1, double y1, double x2, double y2, double /*lineX*/, double lineY,
                                          const std::string& text, long /*n1*/, long /*n2*/, bool /*flag*/,
                                          double /*value*/) {
  CXXGraphItem& dim = items_.emplace_back();
  dim.kind = CXXGraphItem::Kind::kDim;
  // Four points: the two measured points, then their feet on the horizontal line y = lineY; lineX
  // is unused. E.g. (0,0) and (100,0) with lineY -20 give (0,-20) and (100,-20).
  dim.points = {{x1, y1, 0.0}, {x2, y2, 0.0}, {x1, lineY, 0.0}, {x2, lineY, 0.0}};
  dim.text = text;
  dim.height = dimTextHeight;
}

void CXXGraphController::AddDimLinearAngle(const QxPoint& p1, const QxPoint& p2, const QxPoint& linePoint,
                                           double textAngle, const std::string& text, long /*n1*/, long /*n2*/,
                                           bool /*flag*/, double /*value*/) {
  // The dimension line is the measured line moved sideways until it passes through linePoint.
  const QxPoint along = CQxMath3D::VecGetVector(p1, p2);
  const QxPoint normal{-along.y, along.x, 0.0};
  // The offset is the dot product of linePoint minus p1 with the normal; for p1 (0,0), p2 (1,0)
  // and linePoint (5,3) the normal is (0,1) and the offset is 3.
  const double offset = (linePoint.x - p1.x) * normal.x + (linePoint.y - p1.y) * normal.y;
  CXXGraphItem& dim = items_.emplace_back();
  dim.kind = CXXGraphItem::Kind::kDim;
  // Same layout as the horizontal dimension: measured points first, then the shifted ends.
  dim.points = {p1, p2, CQxMath3D::VecGoVector(p1, normal, offset), CQxMath3D::VecGoVector(p2, normal, offset)};
  dim.text = text;
  dim.height = dimTextHeight;
  dim.angle = textAngle;
}

void CXXGraphController::AddDimAngle(const QxPoint& vertex, const QxPoint& arm1, const QxPoint& arm2, double radius,
                                     const std::string& text, long /*n1*/, long /*n2*/, bool /*flag*/,
                                     double /*value*/) {
  CXXGraphItem& dim = items_.emplace_back();
  dim.kind = CXXGraphItem::Kind::kDimAngle;
  // Vertex first, then one point on each arm; the radius is kept apart from the points.
  dim.points = {vertex, arm1, arm2};
  dim.text = text;
  dim.height = dimTextHeight;
  dim.radius = radius;
}

// Rebuilds the extent from scratch over every point of every item.
void CXXGraphController::RecalcExtended(bool /*flag*/) {
  extent_.Reset();
  for (const CXXGraphItem& item : items_) {
    for (const QxPoint& p : item.points) extent_.Add(p);
  }
}

#include "QxPdfRenderer.h"

#include <cmath>
#include <numbers>

#include "qx/core/CQxMath3D.h"

namespace {

constexpr double kLineWidthMm = 0.2;
constexpr double kDimLineWidthMm = 0.13;
constexpr double kTickMm = 1.0;      // the oblique stroke at each end of a dimension line
constexpr double kTextGapMm = 0.8;   // between a dimension line or arc and its text
constexpr int kArcSegments = 24;     // straight pieces of an angle dimension's arc
constexpr double kBoldWeight = 4.0;  // a text of this weight or more is bold
constexpr long kCentredCode = 5;

// Places one drawing's points on the page.
class PageMapping {
 public:
  PageMapping(const CXXGraphController& drawing, double pageHeight)
      : scale_(drawing.GetScale()), pos_(drawing.GetPos()), pageHeight_(pageHeight) {}

  // A drawing point in cairo's page millimetres.
  QxPoint Map(const QxPoint& p) const { return {pos_.x + scale_ * p.x, pageHeight_ - (pos_.y + scale_ * p.y), 0.0}; }
  double Scale() const { return scale_; }

 private:
  double scale_;
  QxPoint pos_;
  double pageHeight_;
};

void Stroke(cairo_t* cr, const QxPoint& a, const QxPoint& b, double width) {
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
}

// A text at a point of the page (cairo space), turned by the angle (degrees, counter-clockwise on the page),
// centred on the point or starting there on its baseline.
void ShowText(cairo_t* cr, const QxPoint& at, const std::string& text, const std::string& font, double height,
              double angle, bool centred, bool bold) {
  if (text.empty() || height <= 0.0) return;
  cairo_save(cr);
  cairo_select_font_face(cr, font.empty() ? "sans-serif" : font.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, height);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, -CQxMath3D::Deg2Rad(angle));
  if (centred) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, -(extents.x_bearing + extents.width / 2.0), -(extents.y_bearing + extents.height / 2.0));
  } else {
    cairo_move_to(cr, 0.0, 0.0);
  }
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

QxPoint Middle(const QxPoint& a, const QxPoint& b) {
  return CQxMath3D::PMitte(a, b);
}

void DrawLinearDim(cairo_t* cr, const PageMapping& map, const CXXGraphItem& dim) {
  const QxPoint p1 = map.Map(dim.points[0]);
  const QxPoint p2 = map.Map(dim.points[1]);
  const QxPoint q1 = map.Map(dim.points[2]);
  const QxPoint q2 = map.Map(dim.points[3]);
  Stroke(cr, p1, q1, kDimLineWidthMm);
  Stroke(cr, p2, q2, kDimLineWidthMm);
  Stroke(cr, q1, q2, kDimLineWidthMm);
  const QxPoint along = CQxMath3D::VecGetVector(q1, q2);
  const QxPoint tick{(along.x - along.y) * kTickMm / 2.0, (along.y + along.x) * kTickMm / 2.0, 0.0};
  for (const QxPoint& end : {q1, q2}) {
    Stroke(cr, {end.x - tick.x, end.y - tick.y, 0.0}, {end.x + tick.x, end.y + tick.y, 0.0}, kDimLineWidthMm);
  }
  // The text sits beside the dimension line, away from the measured points (above a line lying on them).
  QxPoint outward = CQxMath3D::VecGetVector(Middle(p1, p2), Middle(q1, q2));
  if (CQxMath3D::Betrag(outward) == 0.0) outward = {along.y, -along.x, 0.0};
  const double distance = kTextGapMm + dim.height / 2.0;
  ShowText(cr, CQxMath3D::VecGoVector(Middle(q1, q2), outward, distance), dim.text, "sans-serif", dim.height, dim.angle,
           true, false);
}

// The direction of an arm on the page, as an angle in radians counter-clockwise (page y upward).
double ArmAngle(const QxPoint& vertex, const QxPoint& arm) {
  return std::atan2(-(arm.y - vertex.y), arm.x - vertex.x);
}

void DrawAngleDim(cairo_t* cr, const PageMapping& map, const CXXGraphItem& dim) {
  const QxPoint vertex = map.Map(dim.points[0]);
  const double start = ArmAngle(vertex, map.Map(dim.points[1]));
  double sweep = ArmAngle(vertex, map.Map(dim.points[2])) - start;
  while (sweep > std::numbers::pi) sweep -= 2.0 * std::numbers::pi;
  while (sweep <= -std::numbers::pi) sweep += 2.0 * std::numbers::pi;
  const double radius = dim.radius * map.Scale();
  const auto at = [&](double angle, double r) {
    return QxPoint{vertex.x + r * std::cos(angle), vertex.y - r * std::sin(angle), 0.0};
  };
  cairo_set_line_width(cr, kDimLineWidthMm);
  const QxPoint first = at(start, radius);
  cairo_move_to(cr, first.x, first.y);
  for (int i = 1; i <= kArcSegments; ++i) {
    const QxPoint p = at(start + sweep * i / kArcSegments, radius);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_stroke(cr);
  ShowText(cr, at(start + sweep / 2.0, radius + kTextGapMm + dim.height / 2.0), dim.text, "sans-serif", dim.height, 0.0,
           true, false);
}

void DrawItem(cairo_t* cr, const PageMapping& map, const CXXGraphItem& item) {
  switch (item.kind) {
    case CXXGraphItem::Kind::kLine:
      Stroke(cr, map.Map(item.points[0]), map.Map(item.points[1]), kLineWidthMm);
      break;
    case CXXGraphItem::Kind::kText:
      ShowText(cr, map.Map(item.points[0]), item.text, item.font, item.height, item.angle, item.code == kCentredCode,
               item.weight >= kBoldWeight);
      break;
    case CXXGraphItem::Kind::kDim:
      DrawLinearDim(cr, map, item);
      break;
    case CXXGraphItem::Kind::kDimAngle:
      DrawAngleDim(cr, map, item);
      break;
  }
}

}  // namespace

void QxRenderPage(cairo_t* cr, const CXXPrintPage& page, double pageHeightMm) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const CXXGraphController& drawing : page.Drawings()) {
    const PageMapping map(drawing, pageHeightMm);
    for (const CXXGraphItem& item : drawing.Items()) DrawItem(cr, map, item);
  }
  cairo_restore(cr);
}

// The plan-view drawing of one crown section: the geometry turned so that the run lies along the page, scaled to
// its extent and drawn with width dimensions and depth marks.

#include <algorithm>
#include <cmath>

#include "CKRANZ_ZEICHNUNG.h"
#include "KessaPrintTexts.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/QxString.h"

namespace {

constexpr double kMargin = 300.0;         // drawing units left and below the section
constexpr double kTallTolerance = 100.0;  // a section this much taller than wide is still drawn as it is
constexpr double kWidthDimOffset = 10.0;
constexpr double kWidthDimTextHeight = 5.0;  // page millimetres
constexpr double kDepthMarkInner = 80.0;     // the strokes of a depth mark run from here ...
constexpr double kDepthMarkOuter = 130.0;    // ... to here, from its middle
constexpr double kDepthTextHeight = 4.0;
constexpr long kDepthTextCode = 5;

const QxPoint& VertexAt(const CPolyline& polyline, long i) {
  return polyline.Vertices()[static_cast<std::size_t>(i)].point;
}

bool Equal(double a, double b) {
  return CQxMath3D::Equal(a, b, CQxMath3D::EpsilonMed);
}

// Places the section's world points in the drawing: moved to the margin and raised by the vertical offset.
class SectionMapping {
 public:
  SectionMapping(double minX, double minY, double yOffset) : minX_(minX), minY_(minY), yOffset_(yOffset) {}
  QxPoint Map(const QxPoint& p) const { return {p.x - minX_ + kMargin, p.y - minY_ + yOffset_, p.z}; }

 private:
  double minX_;
  double minY_;
  double yOffset_;
};

void DrawSegments(CXXGraphController& drawing, const CPolyline& segments, const SectionMapping& map) {
  for (long i = 0; i + 1 < segments.GetVertexCount(); i += 2) {
    const QxPoint a = map.Map(VertexAt(segments, i));
    const QxPoint b = map.Map(VertexAt(segments, i + 1));
    drawing.AddLine(a.x, a.y, b.x, b.y, true);
  }
}

// A width dimension beside its line: 10 above a horizontal line, 10 to the side of a vertical one with the text
// turned along it.
void DrawWidth(CXXGraphController& drawing, const QxPoint& e1, const QxPoint& e2, const SectionMapping& map) {
  const double length = CQxMath3D::Distance(e1, e2);
  const QxPoint m1 = map.Map(e1);
  const QxPoint m2 = map.Map(e2);
  QxPoint position = m2;
  double angle = 0.0;
  if (Equal(m1.y, m2.y)) {
    position.y += kWidthDimOffset;
  } else if (Equal(m1.x, m2.x)) {
    if (m1.y > m2.y) {
      position.x += kWidthDimOffset;
      angle = -90.0;
    } else {
      position.x -= kWidthDimOffset;
      angle = 90.0;
    }
  }
  drawing.dimTextHeight = kWidthDimTextHeight;
  drawing.AddDimLinearAngle(m1, m2, position, angle, Qx2String(length, 1L), 0, 0, true, 0.0);
}

}  // namespace

void CKRANZ_ZEICHNUNG::ZeichneAbschnitt(CXXGraphController& drawing, CPolyline& cabinetOutlines, double delta,
                                        CPolyline& pieceOutlines, CPolyline& widthLines, CPolyline& depthLines,
                                        const CQxVectorDouble& depthValues) const {
  DrehePolylines(delta, cabinetOutlines, pieceOutlines, widthLines, depthLines);
  double w = 0.0, h = 0.0, minX = 0.0, minY = 0.0;
  ErmittleAusdehnung(w, h, minX, minY, cabinetOutlines);
  if (h > w && std::fabs(w - h) > kTallTolerance) {
    DrehePolylines(-90.0, cabinetOutlines, pieceOutlines, widthLines, depthLines);
    ErmittleAusdehnung(w, h, minX, minY, cabinetOutlines);
  }
  const double s = ErmittleMassstabsteiler(w, h);
  const double yOffset = 2050.0 * s - (2050.0 * s * h) / (2100.0 * s) - kMargin;
  const SectionMapping map(minX, minY, yOffset);

  DrawSegments(drawing, cabinetOutlines, map);
  DrawSegments(drawing, pieceOutlines, map);
  for (long i = 0; i + 1 < widthLines.GetVertexCount(); i += 2) {
    DrawWidth(drawing, VertexAt(widthLines, i), VertexAt(widthLines, i + 1), map);
  }
  for (long i = 0; i + 1 < depthLines.GetVertexCount(); i += 2) {
    const std::size_t k = static_cast<std::size_t>(i / 2);
    if (k >= depthValues.size()) break;
    ZeichneTiefenmass(drawing, map.Map(VertexAt(depthLines, i)), map.Map(VertexAt(depthLines, i + 1)),
                      depthValues.at(k));
  }
  drawing.SetScale(0.1 / s);
}

void CKRANZ_ZEICHNUNG::DrehePolylines(double angle, CPolyline& a, CPolyline& b, CPolyline& c, CPolyline& d) const {
  for (CPolyline* polyline : {&a, &b, &c, &d}) DrehePolylineUmPunkt(*polyline, {0.0, 0.0, 0.0}, angle);
}

void CKRANZ_ZEICHNUNG::ErmittleAusdehnung(double& width, double& height, double& minX, double& minY,
                                          const CPolyline& polyline) const {
  if (polyline.GetVertexCount() == 0) {
    width = height = minX = minY = 0.0;
    return;
  }
  // The extent starts from the first vertex, so a section is measured alike wherever it stands.
  const QxPoint& first = polyline.Vertices().front().point;
  minX = first.x;
  minY = first.y;
  double maxX = first.x, maxY = first.y;
  for (const QxPolylineVertex& v : polyline.Vertices()) {
    minX = std::min(minX, v.point.x);
    minY = std::min(minY, v.point.y);
    maxX = std::max(maxX, v.point.x);
    maxY = std::max(maxY, v.point.y);
  }
  width = maxX - minX;
  height = maxY - minY;
}

double CKRANZ_ZEICHNUNG::ErmittleMassstabsteiler(double width, double height) const {
  double s = 2.0;
  if (width <= 0.0) return s;
  // A narrow run is drawn 50 units wide, a middle one 150 units wide, when its height allows.
  if (width < 3000.0) {
    const double base = width < 1100.0 ? 1000.0 : 3000.0;
    if (!Equal(width, base) && (1920.0 / width) * height < 3200.0) s = 2.0 * width / base;
  }
  // A run wider than 5000 or higher than 3200 is shrunk along its larger overshoot.
  if (width > 5000.0 || height > 3200.0) {
    const double overWidth = width > 5000.0 ? width - 5000.0 : 0.0;
    const double overHeight = height > 3200.0 ? height - 3200.0 : 0.0;
    if (overWidth > overHeight) s = s * width / 5000.0;
    if (overHeight > overWidth) s = s * height / 3200.0;
  }
  return s;
}

void CKRANZ_ZEICHNUNG::ZeichneTiefenmass(CXXGraphController& drawing, const QxPoint& p1, const QxPoint& p2,
                                         double value) const {
  if (CQxMath3D::Distance(p1, p2) <= CQxMath3D::EpsilonMed) return;
  const QxPoint middle = CQxMath3D::PMitte(p1, p2);
  const QxPoint u1 = CQxMath3D::VecGetVector(middle, p1);
  const QxPoint u2 = CQxMath3D::VecGetVector(middle, p2);
  double angle = 0.0;
  if (Equal(p1.y, p2.y)) {
    if (p1.x > p2.x) angle = 180.0;
  } else if (Equal(p1.x, p2.x)) {
    angle = p1.y > p2.y ? -90.0 : 90.0;
  }
  drawing.AddLine(CQxMath3D::VecGoVector(middle, u1, kDepthMarkInner),
                  CQxMath3D::VecGoVector(middle, u1, kDepthMarkOuter), true);
  drawing.AddLine(CQxMath3D::VecGoVector(middle, u2, kDepthMarkInner),
                  CQxMath3D::VecGoVector(middle, u2, kDepthMarkOuter), true);
  drawing.AddText(middle.x, middle.y, kDepthTextHeight, angle, kDepthTextCode, Qx2String(value), KessaPrintFont(),
                  true);
}

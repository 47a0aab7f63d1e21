/*
 * Collects drawing primitives (lines, texts, info points, spheres) into an owned item list, each
 * made by one shared Add that appends and fills the common fields before the caller sets its
 * extras. Overloads that take a matrix also record it, and most of them resolve the line style id
 * to a name through the global scene controller. The text overload that returns a CGraphicText
 * hands back a handle holding the owner and item index, through which a later SetTextProperty
 * writes into that same item.
 */
#include "qx/core/CGraphicObject.h"

#include <utility>

#include "qx/core/CQxMc.h"

namespace {

// The name the scene controller gave the line style id; "" without a scene controller.
std::string StyleName(long lineStyle) {
  const CQxMc* mc = GetQxMc();
  return mc != nullptr ? mc->LineStyleName(lineStyle) : std::string();
}

}  // namespace

void CGraphicText::SetTextProperty(double value) {
  // at() throws std::out_of_range when the index no longer names an item, for example after the
  // list was emptied.
  owner_->items_.at(index_).property = value;
}

QxGraphicPrimitive& CGraphicObject::Add(const char* kind, std::vector<QxPoint> points, const std::string& text,
                                        double size) {
  // The returned reference stays valid only until the next Add, because emplace_back may
  // reallocate items_.
  QxGraphicPrimitive& item = items_.emplace_back();
  item.kind = kind;
  item.points = std::move(points);
  item.text = text;
  item.size = size;
  return item;
}

void CGraphicObject::AddLine(const QxPoint& a, const QxPoint& b) {
  Add("line", {a, b});
}

void CGraphicObject::AddLine(const QxPoint& a, const QxPoint& b, long style, double width, long layer) {
  // The style slot packs three numbers as doubles: style id, width, then layer.
  Add("line", {a, b}).style = {static_cast<double>(style), width, static_cast<double>(layer)};
}

void CGraphicObject::AddLine(const QxMatrix& matrix, const QxPoint& a, const QxPoint& b, long lineStyle, double value,
                             long flag) {
  QxGraphicPrimitive& item = Add("line", {a, b});
  item.style = {static_cast<double>(lineStyle), value, static_cast<double>(flag)};
  item.matrix = matrix;
  item.styleName = StyleName(lineStyle);
}

void CGraphicObject::AddText(const QxPoint& at, const std::string& text, double height) {
  Add("text", {at}, text, height);
}

CGraphicText CGraphicObject::AddText(const QxMatrix& matrix, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3,
                                     const std::string& text, double size, long lineStyle) {
  QxGraphicPrimitive& item = Add("text", {p1, p2, p3}, text, size);
  item.matrix = matrix;
  item.styleName = StyleName(lineStyle);
  // A handle by index stays usable while more items are added, where a reference from Add would
  // not.
  return CGraphicText(*this, items_.size() - 1);
}

void CGraphicObject::AddInfoPoint(const QxPoint& at, const std::string& text) {
  Add("infopoint", {at}, text);
}

void CGraphicObject::AddInfoPoint(const QxMatrix& matrix, long kind, const std::string& text,
                                  const CPolyline& polyline) {
  std::vector<QxPoint> points;
  // Only the vertex positions are kept; bulge, width and the other vertex fields are dropped.
  for (const QxPolylineVertex& vertex : polyline.Vertices()) points.push_back(vertex.point);
  QxGraphicPrimitive& item = Add("infopoint", std::move(points), text);
  item.matrix = matrix;
  item.infoKind = kind;
}

void CGraphicObject::AddSphere(const QxPoint& at, double radius) {
  Add("sphere", {at}, "", radius);
}

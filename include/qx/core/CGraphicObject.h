#pragma once
// Graphic primitives an object draws (lines, texts, info points, spheres) and the print polyline of masters.

#include <string>
#include <vector>

#include "qx/core/QxTypes.h"

struct QxGraphicPrimitive {
  std::string kind;  // "line", "text", "infopoint", "sphere"
  std::vector<QxPoint> points;
  std::string text;
  double size = 0.0;
  // The three style values of a line drawn in the host's styled form, as given; empty for a plain line.
  std::vector<double> style;
};

// The drawing surface of an object or a print view; the host renders what is recorded here.
class CGraphicObject {
 public:
  void AddLine(const QxPoint& a, const QxPoint& b) { items_.push_back({"line", {a, b}, "", 0.0, {}}); }
  // A line in the host's styled form: a style number, a width value and a layer value, kept as given.
  void AddLine(const QxPoint& a, const QxPoint& b, long style, double width, long layer) {
    items_.push_back({"line", {a, b}, "", 0.0, {static_cast<double>(style), width, static_cast<double>(layer)}});
  }
  void AddText(const QxPoint& at, const std::string& text, double height = 0.0) {
    items_.push_back({"text", {at}, text, height, {}});
  }
  void AddInfoPoint(const QxPoint& at, const std::string& text) {
    items_.push_back({"infopoint", {at}, text, 0.0, {}});
  }
  void AddSphere(const QxPoint& at, double radius) { items_.push_back({"sphere", {at}, "", radius, {}}); }
  void Reset() { items_.clear(); }
  const std::vector<QxGraphicPrimitive>& Items() const { return items_; }

 private:
  std::vector<QxGraphicPrimitive> items_;
};

struct QxPolylineVertex {
  QxPoint point;
  double bulge = 0.0;
  bool flag = false;
  double width = 0.0;
  std::string text;
};

// The outline a master's print evaluation fills.
class CPolyline {
 public:
  void AddVertex(const QxPoint& p, double bulge = 0.0, bool flag = false, double width = 0.0,
                 const std::string& text = "") {
    vertices_.push_back({p, bulge, flag, width, text});
  }
  // Inserts a vertex after the vertex at index (at the front for an index below 0, at the end past the last).
  void AddVertexAfter(long index, const QxPoint& p, double bulge = 0.0, double width = 0.0,
                      const void* reserved = nullptr);
  // Removes the vertex at index; an index outside the list changes nothing.
  void DelVertex(long index);
  long GetVertexCount() const { return static_cast<long>(vertices_.size()); }
  void Reset() { vertices_.clear(); }
  const std::vector<QxPolylineVertex>& Vertices() const { return vertices_; }

 private:
  std::vector<QxPolylineVertex> vertices_;
};

// What a print evaluation receives: the view type (its first long) and the graphic object to draw into.
struct CQxViewData {
  long viewType = 0;
  CGraphicObject graphics;
};

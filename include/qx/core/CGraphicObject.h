#pragma once
// Graphic primitives an object draws (lines, texts, info points, spheres) and the print polyline of masters.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "qx/core/QxTypes.h"

struct QxGraphicPrimitive {
  std::string kind;  // "line", "text", "infopoint", "sphere"
  std::vector<QxPoint> points;
  std::string text;
  double size = 0.0;
  // The three style values of a line drawn in a styled form, as given (style, width or value, layer or flag); empty
  // for a plain line.
  std::vector<double> style;
  // What the placed forms (those given a placement matrix) add: the matrix, the name of the line style they were
  // given ("" for an id the host never handed out), the text property a caller set on a text and an info point's
  // kind.
  std::optional<QxMatrix> matrix;
  std::optional<std::string> styleName;
  std::optional<double> property;
  std::optional<long> infoKind;
};

class CGraphicObject;
class CPolyline;

// A text drawn with AddText in the placed form: the caller sets its text property through it (print labels set
// 2.0). It stays valid until the drawing is reset.
class CGraphicText {
 public:
  CGraphicText(CGraphicObject& owner, std::size_t index) : owner_(&owner), index_(index) {}
  void SetTextProperty(double value);

 private:
  CGraphicObject* owner_;
  std::size_t index_;
};

// The drawing surface of an object or a print view; the host renders what is recorded here. The placed forms take
// the placement matrix the points are given in and a line style id from CQxMc::LineStyleGetLineStyleByName.
class CGraphicObject {
 public:
  void AddLine(const QxPoint& a, const QxPoint& b);
  // A line in the host's styled form: a style number, a width value and a layer value, kept as given.
  void AddLine(const QxPoint& a, const QxPoint& b, long style, double width, long layer);
  // A placed line in a named line style with a value and a flag.
  void AddLine(const QxMatrix& matrix, const QxPoint& a, const QxPoint& b, long lineStyle, double value, long flag);
  void AddText(const QxPoint& at, const std::string& text, double height = 0.0);
  // A placed text along its three reference points (start, direction, up) with a size and a line style.
  CGraphicText AddText(const QxMatrix& matrix, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3,
                       const std::string& text, double size, long lineStyle);
  void AddInfoPoint(const QxPoint& at, const std::string& text);
  // A placed info point of a kind along the polyline's vertices.
  void AddInfoPoint(const QxMatrix& matrix, long kind, const std::string& text, const CPolyline& polyline);
  void AddSphere(const QxPoint& at, double radius);
  void Reset() { items_.clear(); }
  // Appends copies of the other drawing's primitives.
  void Append(const CGraphicObject& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); }
  const std::vector<QxGraphicPrimitive>& Items() const { return items_; }

 private:
  friend class CGraphicText;
  QxGraphicPrimitive& Add(const char* kind, std::vector<QxPoint> points, const std::string& text = "",
                          double size = 0.0);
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

// The export view data a print evaluation receives: the view type (its first field) and the graphic object to draw
// into.
struct CQxExportViewData {
  long viewType = 0;
  CGraphicObject graphics;
};

#pragma once
// CXXGraphController: one drawing of a print page. Lines, texts and dimensions are added in drawing units (x to the
// right, y upward); the drawing is placed on its page at SetPos (page millimetres from the page's lower left
// corner) and scaled by SetScale: a drawing point p lands at pos + scale * p. Text heights, dimension text heights
// and the strokes of dimensions are page millimetres and do not scale.
//
// Texts: code 5 centres the text on its point; every other code starts the text at its point, on its baseline. A
// text whose weight is 4 or more is drawn bold. Dimensions: a linear dimension measures between two points; its
// dimension line runs parallel to them through a given point, with extension lines from the points to it and the
// text centred above it. An angle dimension draws an arc of a radius (drawing units) about its vertex between its
// two arms, with the text at the arc's middle. The numbers and flags the callers pass beyond these are accepted and
// unused.

#include <deque>
#include <string>

#include "qx/core/QxTypes.h"
#include "qx/print/CExtMinMax.h"

// One item of a drawing. AddText hands its text item to the caller, who may change it directly.
struct CXXGraphItem {
  enum class Kind { kLine, kText, kDim, kDimAngle };
  Kind kind = Kind::kLine;
  // Line: its two ends. Text: its point. Linear dimension: the two measured points and the two ends of the
  // dimension line. Angle dimension: the vertex and a point on each arm.
  std::vector<QxPoint> points;
  std::string text;
  double height = 0.0;  // text height in page millimetres (texts and dimension texts)
  double angle = 0.0;   // text angle in degrees, counter-clockwise
  double radius = 0.0;  // the arc radius of an angle dimension
  long code = 0;        // text placement code
  std::string font;
  double weight = 1.0;  // text weight: 4 and more is bold
};

class CXXGraphController {
 public:
  // Empties the drawing: no items, empty extent, scale 1, position (0, 0), dimension text height 2.5.
  void Reset() { *this = CXXGraphController(); }

  void AddLine(double x1, double y1, double x2, double y2, bool flag);
  void AddLine(const QxPoint& from, const QxPoint& to, bool flag);
  // A text at (x, y) with its height, angle, placement code and font; the item stays valid until Reset.
  CXXGraphItem* AddText(double x, double y, double height, double angle, long code, const std::string& text,
                        const std::string& font, bool flag);
  // A horizontal dimension between (x1, y1) and (x2, y2), its dimension line at the height of (lineX, lineY).
  void AddDimHorizontal(double x1, double y1, double x2, double y2, double lineX, double lineY, const std::string& text,
                        long n1, long n2, bool flag, double value);
  // A dimension between p1 and p2, its dimension line parallel to them through linePoint, its text at textAngle.
  void AddDimLinearAngle(const QxPoint& p1, const QxPoint& p2, const QxPoint& linePoint, double textAngle,
                         const std::string& text, long n1, long n2, bool flag, double value);
  // An angle dimension at vertex between the arms towards arm1 and arm2, its arc of the radius about the vertex.
  void AddDimAngle(const QxPoint& vertex, const QxPoint& arm1, const QxPoint& arm2, double radius,
                   const std::string& text, long n1, long n2, bool flag, double value);

  // Computes the extent over every point of every item.
  void RecalcExtended(bool flag);
  const CExtMinMax& GetExtMinMax() const { return extent_; }

  void SetScale(double scale) { scale_ = scale; }
  double GetScale() const { return scale_; }
  void SetPos(double x, double y) { pos_ = {x, y, 0.0}; }
  const QxPoint& GetPos() const { return pos_; }
  const std::deque<CXXGraphItem>& Items() const { return items_; }

  // The text height, in page millimetres, of the dimensions added from now on. Callers set it directly.
  double dimTextHeight = 2.5;

 private:
  std::deque<CXXGraphItem> items_;  // a deque keeps the text handed out by AddText in place
  CExtMinMax extent_;
  double scale_ = 1.0;
  QxPoint pos_;
};

#pragma once
// CExtMinMax: the extent of a drawing, the smallest box holding every point added, in drawing units.

#include "qx/core/QxTypes.h"

class CExtMinMax {
 public:
  void Reset() { *this = CExtMinMax(); }
  void Add(const QxPoint& p);
  bool IsEmpty() const { return empty_; }
  // Bounds and sizes; all 0 while no point was added.
  double GetMinX() const { return min_.x; }
  double GetMinY() const { return min_.y; }
  double GetMaxX() const { return max_.x; }
  double GetMaxY() const { return max_.y; }
  double GetDX() const { return max_.x - min_.x; }
  double GetDY() const { return max_.y - min_.y; }

 private:
  bool empty_ = true;
  QxPoint min_;
  QxPoint max_;
};

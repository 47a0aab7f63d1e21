#include "qx/print/CExtMinMax.h"

#include <algorithm>

// The first point sets both corners; later points widen each axis separately, so the corners need
// not be points that were added.
void CExtMinMax::Add(const QxPoint& p) {
  if (empty_) {
    min_ = p;
    max_ = p;
    empty_ = false;
    return;
  }
  for (std::size_t axis = 0; axis < 3; ++axis) {
    min_[axis] = std::min(min_[axis], p[axis]);
    max_[axis] = std::max(max_[axis], p[axis]);
  }
}

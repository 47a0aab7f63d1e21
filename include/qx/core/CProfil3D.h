#pragma once
// CProfil3D: a 3-D profile the host lays along an object (the moulding run of a generated line). The stand-in keeps
// the two points of a profile as a test gives them, already projected onto the drawing.

#include "qx/core/QxTypes.h"

class CProfil3D {
 public:
  CProfil3D(const QxPoint& first, const QxPoint& second) : first_(first), second_(second) {}
  // The projected point of the profile's end with the index (0 the first, 1 the second) into out; false, and out
  // unchanged, for another index. Recorded.
  bool GetProjectedPoint(long index, QxPoint& out) const;

 private:
  QxPoint first_;
  QxPoint second_;
};

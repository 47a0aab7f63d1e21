#include "qx/core/CGraphicObject.h"

#include <algorithm>

void CPolyline::AddVertexAfter(long index, const QxPoint& p, double bulge, double width, const void* /*reserved*/) {
  // The insert position is clamped to the range 0 to the vertex count, so an index of -1 inserts
  // at the front and a large index appends.
  const long at = std::clamp(index + 1, 0L, GetVertexCount());
  vertices_.insert(vertices_.begin() + at, QxPolylineVertex{p, bulge, false, width, ""});
}

void CPolyline::DelVertex(long index) {
  if (index < 0 || index >= GetVertexCount()) return;
  vertices_.erase(vertices_.begin() + index);
}

/*
 * Moves the texture map origin of every textured part under a root by a fraction stored on that
 * part, scaled by the covering object's X and Z size. With kDrawMissing, a part that has no
 * fraction yet draws one and stores it.
 */
#include "frame/steps/KessaTextureShift.h"

#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"

namespace {

// A whole percentage from the host's random source, as a factor 0.00 to 0.99.
double DrawShift() {
  CQxMc* mc = GetQxMc();
  const unsigned long drawn = mc != nullptr ? mc->Clock().NextRandom() : 0;
  // A draw of 1234 keeps 34 and gives 0.34. Without the host object the draw is 0, so the shift is
  // 0.00.
  return static_cast<double>(drawn % 100) * 0.01;
}

}  // namespace

void ShiftTextureOrigins(CPO_QX* root, const CPO_QX& over, KessaTextureShiftDraw draw) {
  if (root == nullptr) return;
  CSearchLOList parts;
  parts.SearchKey(root, KEY_TEXTURE_PART, SEARCH_FLAGS_16);
  for (CPO_QX* part : parts.Items()) {
    if (draw == KessaTextureShiftDraw::kDrawMissing && !part->ExistsDoubleLocal(ATTR_TEXTURE_SHIFT)) {
      // The shift is stored locally, so later evaluations read it back instead of drawing a new
      // one.
      part->AddDouble(ATTR_TEXTURE_SHIFT, DrawShift(), true);
    }
    const double shift = part->GetDoubleLocal(ATTR_TEXTURE_SHIFT, 0.0);
    // With a shift of 0.34 and an `over` of X 100 and Z 200, the origin becomes (34, 0, 68).
    part->SetMapMoveOrgin({shift * over.GetDimX(), 0.0, shift * over.GetDimZ()});
  }
}

#pragma once
// The roof-height check of the wardrobe and shelf master bases: when the object meets the roof slope (the caller's
// intersection test) and the fourth roof value of its roof type (the roof angle) is above the limit, the object gets
// the roof marker (16, 23) with the message of its family ("20" wardrobes, "18" shelves). The marker is never removed
// here; the answer is always false. Inline so that the bases and the test programs compile the one definition.

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/JtRoofTools.h"

inline constexpr char kKessaRoofMessageWardrobe[] = "20";
inline constexpr char kKessaRoofMessageShelf[] = "18";

inline bool KessaPruefeDachhoehe(CPO_QX& object, bool roofHit, double limit, bool showMarker, const char* message) {
  if (!roofHit) return false;
  double value1 = 0.0, value2 = 0.0, value3 = 0.0, value4 = 0.0;
  JtRoofTools::GetRoofValuesBasedOnRoofType(&object, value1, value2, value3, value4, 1, 0.0, 0.0, 0.0, 0.0, 0, 0, 0.0,
                                            0.0, 0.0, 0.0);
  if (value4 > limit && showMarker) {
    const MarkerRecord marker{
        .box = KessaBox{{object.GetDimX() + 34.0, object.GetDimY() + 20.0, object.GetDimZ()}, {-17.0, -20.0, 0.0}, {}},
        .code = message,
    };
    marker.Make(&object, CHILD_MARKER_16_23);
  }
  return false;
}

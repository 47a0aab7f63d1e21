/*
 * Runs the roof-height check and places the roof marker when the roof value exceeds the limit and
 * markers are shown.
 */
#include "frame/steps/KessaDachhoehe.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/jt/JtRoofTools.h"

bool KessaPruefeDachhoehe(CPO_QX& object, bool roofHit, double limit, bool showMarker, const char* message) {
  if (!roofHit) return false;
  double value1 = 0.0, value2 = 0.0, value3 = 0.0, value4 = 0.0;
  JtRoofTools::GetRoofValuesBasedOnRoofType(&object, value1, value2, value3, value4, 1, 0.0, 0.0, 0.0, 0.0, 0, 0, 0.0,
                                            0.0, 0.0, 0.0);
  if (value4 > limit && showMarker) {
    // The box is 34 wider and 20 deeper than the object and is shifted by -17 in x and -20 in y.
    // It therefore overhangs the object by 17 mm on each side and by 20 mm in front.
    const MarkerRecord marker{
        .box = KessaBox{{object.GetDimX() + 34.0, object.GetDimY() + 20.0, object.GetDimZ()}, {-17.0, -20.0, 0.0}, {}},
        .code = message,
    };
    marker.Make(&object, CHILD_MARKER_16_23);
  }
  return false;
}

/*
 * Reads a generated line's end points from its local attributes, taking any missing coordinate as
 * 0. It also turns a direction into a signed plan angle.
 */
#include "frame/steps/KessaGenLine.h"

#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"

QxPoint GenLineStart(const CPO_QX& line) {
  return {line.GetDoubleLocal(ATTR_GENLINE_M6000, 0.0), line.GetDoubleLocal(ATTR_GENLINE_M6001, 0.0),
          line.GetDoubleLocal(ATTR_GENLINE_M6002, 0.0)};
}

QxPoint GenLineEnd(const CPO_QX& line) {
  return {line.GetDoubleLocal(ATTR_GENLINE_M6003, 0.0), line.GetDoubleLocal(ATTR_GENLINE_M6004, 0.0),
          line.GetDoubleLocal(ATTR_GENLINE_M6005, 0.0)};
}

double GenLinePlanAngle(const QxPoint& direction) {
  const double angle = CQxMath3D::Angle(CQxMath3D::GetVectorInX(), {direction.x, direction.y, 0.0});
  // The host's angle carries no sign, so a negative y flips it: direction (1,-1) gives -45, and
  // (-1,1) gives 135.
  return direction.y < 0.0 ? -angle : angle;
}

/*
 * A bed counts as single when a non-zero limit exceeds its width; limit 0 never does.
 */
#include "lines/murven/MurvenBettKontext.h"

#include "qx/core/CQxMath3D.h"

namespace {

constexpr double kLimitTolerance = 0.001;

}  // namespace

bool IsMurvenSingleBed(const CPO_QX& bed, double limit) {
  return !CQxMath3D::Equal(limit, 0.0, kLimitTolerance) && bed.GetDimX() < limit;
}

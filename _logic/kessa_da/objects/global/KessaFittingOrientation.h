#pragma once
// The orientation of a fitting part by the master insert of its fitting: "R" when the master insert stands right of
// its parent's origin (x above 0), else "L", written to "FN_KESSA_FITTING_AUSRICHTUNG_S". Without a master insert
// the orientation is left as it was. Answers the master insert (null when none).

#include "qx/core/CPO_QX.h"

CPO_QX* SetKessaFittingOrientation(CPO_QX* part);

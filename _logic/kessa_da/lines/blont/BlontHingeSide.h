#pragma once
// The hinge side in effect (4001219) of a BLONT piece with a single hinged front. Without a chosen hinge side nothing
// is written. In align mode 0 the chosen side is saved once, the host's hinge change of the single front decides, and
// the side in effect is the saved one ("L" when none); a positive align mode (stacked) takes the chosen side as it
// is; a negative one writes nothing.

#include "qx/core/CPO_QX.h"

void WriteBlontHingeSideInEffect(CPO_QX* piece);

#pragma once
// The spacing strips of the BLONT sliding-door wardrobe: where the program asks for them, a short ray from the middle
// of each side (of the leg, for a corner form) looks for a neighbour within the gap; beside one that is neither a
// wardrobe of its own kind (unless a corner form always takes the strip) nor a MURVEN add-on cabinet, the side gets a
// strip order line and its geometry. A strip without a price is ordered under the body finish's model.

#include "lines/blont/BlontSchweberKontext.h"
#include "qx/core/CPO_QX.h"

void BuildBlontSpacingStrips(CPO_QX* wardrobe, const BlontSchweberKontext& k);

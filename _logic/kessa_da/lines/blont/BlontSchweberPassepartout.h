#pragma once
// The frame surround (passe-partout) and the decor strip of the BLONT sliding-door wardrobe. The surround, chosen as
// a finish and not switched off for the article, stands around the wardrobe with its overhang and height, widens the
// extent corners, sets the lighting offsets and is booked through the surround surcharge helper child. The decor
// strip, where the program offers it, makes the whole wardrobe its click polygon, steps its variant on a click,
// names the assembly group the fronts draw and gets its own order line.

#include "lines/blont/BlontSchweberKontext.h"
#include "qx/core/CPO_QX.h"

// False when the host gives no surround body: the wardrobe's evaluation ends there.
bool BuildBlontSchweberSurround(CPO_QX* wardrobe, BlontSchweberKontext& k);
void BuildBlontDecorStrip(CPO_QX* wardrobe, const BlontSchweberKontext& k);

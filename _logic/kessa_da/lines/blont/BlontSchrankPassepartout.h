#pragma once
// The frame surround (passe-partout) of the BLONT hinged-door cabinet, chosen as a finish. Its height, side overhang
// and depth offset become features and widen the extent box. With a surcharge article for the finish and the
// cabinet's size, the surround body stands around the front and the surcharge helper child books the surround's
// order line; where the program allows the optional side parts and the cabinet has no form type, a side part stands
// on each side with no neighbour within 30, the left one with its side surcharge.

#include "lines/blont/BlontSchrankKontext.h"
#include "qx/core/CPO_QX.h"

// False when the host gives no surround body: the cabinet's evaluation ends there.
bool BuildBlontSurround(CPO_QX* cabinet, BlontSchrankKontext& k);

#pragma once
// The passe-partout frame of the GRELIND sliding-door wardrobe. A passe-partout is chosen when its key names a
// finish other than "PP_0": the frame then stands around the wardrobe with its overhang, front offset and height,
// widens the extent, and is ordered under the passe-partout's model number (its own query, "DUVA" by the carcass
// alone, replaced by the program's redirection) with the surcharge article that the wardrobe's own width and height
// find. A missing surcharge article gives red box "passepartoutnichterhaeltlich"; a position the host does not give
// is left out. The frame and the position of an earlier choice are the host's to remove.

#include "lines/grelind/GrelindSchweberKontext.h"
#include "lines/murven/MurvenWardrobeParts.h"
#include "qx/core/CPO_QX.h"

// False when the host gives no frame: the wardrobe's evaluation ends there.
bool BuildGrelindSchweberPassepartout(CPO_QX* wardrobe, const GrelindSchweberKontext& k, MurvenExtent& extent);

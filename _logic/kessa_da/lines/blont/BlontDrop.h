#pragma once
// The drop the BLONT hinged-door cabinet and the BLONT sliding-door wardrobe share: the host's master placement, then,
// where the program switches the spacing-strip placement on and the two kinds meet, a shift that keeps the strip
// between them: sideways by the strip width and along the depth by a fixed step. The two kinds are one algorithm seen
// from the two sides; what differs (when the shift applies, whose article gives the wardrobe's door count, the steps
// per drop side) is held in one table per kind. Runs outside the error frame: the host catches what escapes.

#include "qx/core/CPO_QX.h"

// Which of the two kinds is being dropped.
enum class BlontDropped { kCabinet, kWardrobe };

// The answer of the host's master placement: false leaves the object where the host left it, unshifted.
bool BlontSetAlignByDrop(CPO_QX& dropped, BlontDropped dropping, long mode, double matrix[4][4]);

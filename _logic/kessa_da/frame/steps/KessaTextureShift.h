#pragma once
// The texture shift of textured parts (key 100001): each part keeps a shift of 0.00 to 0.99 in its double 4002032,
// and its texture map origin moves by that shift along the width and the height of the object it dresses, so that
// neighbouring parts of one decor do not show the same grain. A part without a shift draws one from the host's
// random source, once: later evaluations keep it.

#include "qx/core/CPO_QX.h"

enum class KessaTextureShiftDraw { kDrawMissing, kKeepMissing };

// Every textured part below the root, in search order: with kDrawMissing a part without a shift draws one first
// (with kKeepMissing it counts as 0); then its map origin becomes (shift x width, 0, shift x height) of `over`.
void ShiftTextureOrigins(CPO_QX* root, const CPO_QX& over, KessaTextureShiftDraw draw);

#pragma once
// The hinge-side change of single-door wardrobes, once per pass from the Run of the door-carrying master bases. The
// hinge side the object had before the change is saved in 10529; when the program's table gives the wardrobe one door
// and asks for the change, the host swaps the hinge of the single front. A missing table value counts as 1 (one door,
// change on). Three forms:
// - kShared (cabinet system, PAVISK, GRELIND): nothing happens while the object is in the host's drop-in buffer;
// - kKvt: the same, also while in the drop-in buffer;
// - kMurven: as kShared, and after the host's swap the hinge side is set back to the object's own saved side.

#include "qx/core/CPO_QX.h"

enum class KessaAnschlagwechselForm { kShared, kKvt, kMurven };

void KessaAnschlagwechsel(CPO_QX& object, KessaAnschlagwechselForm form);

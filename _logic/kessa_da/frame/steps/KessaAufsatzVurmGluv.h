#pragma once
// The evaluation of the VURM and GLUV top units, run inside the unit's error frame after the master evaluation:
// article details, identity (article number through the global read), graphic name, carcass and front finishes with
// the front-surface family, then the cabinet below: the first contact of the unit's bottom face when it is the line's
// add-on cabinet gives the body its width and its start along the unit, and the beds beside that cabinet give the
// direction ("R" with a bed on its left only, else "L"). The units of one article in the scene are then counted in
// pairs, and the units that complete a pair carry the set-article flag 10547:
// - by direction (VURM): a right-hand unit with a left-hand partner carries it; units beyond the smaller side's count
//   are left over and get the additional order text "logik_nicht_verplanter_artikel_im_set";
// - by position (GLUV): the second, fourth ... unit in the scene's search order carries it.
// Last the body, the model and complete article numbers and the children, with the frame's marker moved to the
// class's last line before them.

#include "frame/KessaErrorFrame.h"
#include "qx/core/CPO_QX.h"

enum class KessaAufsatzPaare { kByDirection, kByPosition };

struct KessaAufsatzVurmGluv {
  // The unit's own type id, its key and the key the pair step searches for.
  long ownType;
  long cabinetType;
  KessaAufsatzPaare pairs;
  long lastLine;
};

void RunVurmGluvAufsatz(CPO_QX* unit, KessaErrorFrame& frame, const KessaAufsatzVurmGluv& row);

#pragma once
// The drop of the fascia panels (KessaBlendeDrop): a panel wider than high that is dropped onto an object lies on
// its top, lowered by the crown height where the object carries a crown, turned like it, and runs at once; a panel
// aligned by "X" that is dropped onto a base-and-attachment hinged-door unit joins the row on the side its article
// number's last character names ("X" the second side, anything else the first); any other drop is the host's
// default. A panel without an article number has no side: the error frame of the class's site reports it and the
// panel is not placed. The answer is whether the panel was placed.

#include "frame/KessaErrorFrame.h"
#include "qx/core/CPO_QX.h"

bool KessaBlendeDrop(CPO_QX& panel, long mode, double matrix[4][4], const KessaFrameSite& site);

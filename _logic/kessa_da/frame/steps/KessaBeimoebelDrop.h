#pragma once
// The drop of a model-line add-on piece: inside the piece's error frame, the drop is first offered to the class's
// placement rule with the object under the drop point (into a shelf element, onto an add-on cabinet ...); when there
// is no such object or the rule does not serve it, the host's default drop of a master places the piece and its
// answer is passed on. False after an error.

#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"

using KessaDropRule = bool (KessaUtil::*)(CPO_QX* piece, CPO_QX* hit);

bool DropBeimoebel(CPO_QX* piece, const KessaFrameSite& site, KessaDropRule rule, long mode, double matrix[4][4]);

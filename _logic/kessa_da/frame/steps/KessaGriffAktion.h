#pragma once
// The grip drag of panels and side uprights (KessaGriffAktion): while the user drags the top, left or right grip
// the object's height, left edge or right edge follows the mouse, or snaps to the align point of an object under
// the cursor, within the object's size limits; the host's action groups get the change against the size at the
// start of the step, and the object runs again. The routine always answers false.
//
// The size limits are the attributes 10505/10506 (width) and 10509/10510 (height) of the object; a limit that is
// absent or not above 0 is the host's limit of that axis (GetDimMin/GetDimMax: the product data's, else the current
// size), so an object without limits is never squeezed to nothing. Both side grips clamp with these limits.
//
// Each class passes its frame site, the line the handler reports once the mouse-button test is passed, and its
// own drag-start record, shared by all objects of the class.

#include "frame/KessaErrorFrame.h"
#include "qx/core/CPO_QX.h"

// Where the object stood and how large it was when a step of the drag began (a call with flag false).
struct KessaDragStart {
  QxPoint pos;
  QxPoint dim;
};

struct KessaGripSite {
  KessaFrameSite frame;
  long afterButtonLine;
};

bool KessaGriffAktion(CPO_QX& object, bool flag, const KessaGripSite& site, KessaDragStart& start);

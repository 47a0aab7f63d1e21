/*
 * Derives the hinge side in effect from the chosen side and the align mode.
 */
#include "lines/blont/BlontHingeSide.h"

#include <string>

#include "kessa_keys.h"
#include "qx/jt/JtTools.h"

void WriteBlontHingeSideInEffect(CPO_QX* piece) {
  const std::string hinge = piece->GetStringGlobal(ATTR_HINGE_SIDE, "", 0);
  if (hinge.empty()) return;
  const long alignMode = piece->GetLongGlobal(ATTR_ALIGN_MODE, 0, 0);
  if (alignMode == 0) {
    // Only the first run saves the side, so later runs restore the original choice after the
    // host's front switch.
    if (!piece->ExistsStringLocal(ATTR_HINGE_SIDE_SAVED)) piece->AddString(ATTR_HINGE_SIDE_SAVED, hinge, true);
    JtTools::FrontAnschlagWechselEinzelFront(piece, 1);
    // Reads the saved side back after the switch, with "L" as the default.
    piece->AddString(ATTR_HINGE_SIDE_IN_EFFECT, piece->GetStringGlobal(ATTR_HINGE_SIDE_SAVED, "L", 0), true);
  } else if (alignMode > 0) {
    piece->AddString(ATTR_HINGE_SIDE_IN_EFFECT, hinge, true);
  }
}

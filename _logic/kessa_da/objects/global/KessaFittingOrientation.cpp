/*
 * Writes a fitting part's left-or-right orientation from the x position of its fitting's master
 * insert, and hands that insert back.
 */
#include "objects/global/KessaFittingOrientation.h"

#include "kessa_keys.h"
#include "qx/jt/JtTools.h"

CPO_QX* SetKessaFittingOrientation(CPO_QX* part) {
  CPO_QX* masterInsert = JtTools::GetFittingMasterInsertPointer(part);
  if (masterInsert != nullptr) part->F_SS(FN_KESSA_FITTING_AUSRICHTUNG_S, masterInsert->GetPosX() > 0.0 ? "R" : "L");
  return masterInsert;
}

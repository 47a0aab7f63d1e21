#include "objects/fittings/C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ::C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ() {
  m_lTypeId = TYPEID_EIGENSCH_SCHREIBTISCHAUFSATZ;
  SetTypeText("C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ");
  AddKey(TYPEID_EIGENSCH_SCHREIBTISCHAUFSATZ);
}

long C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}

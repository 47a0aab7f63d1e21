#include "objects/fittings/C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS::C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_S4_ABSCHLUSS;
  SetTypeText("C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS");
  AddKey(TYPEID_SCH_EIGENSCH_S4_ABSCHLUSS);
}

long C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}

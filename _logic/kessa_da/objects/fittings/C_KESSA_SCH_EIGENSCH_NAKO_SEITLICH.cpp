#include "objects/fittings/C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH::C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_NAKO_SEITLICH;
  SetTypeText("C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH");
  AddKey(TYPEID_SCH_EIGENSCH_NAKO_SEITLICH);
}

long C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}

#include "objects/fittings/C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT::C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_AUSSENOBJEKT;
  SetTypeText("C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT");
  AddKey(TYPEID_SCH_EIGENSCH_AUSSENOBJEKT);
}

long C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}

#include "objects/fittings/C_KESSA_EIGENSCH_KOPFTEILPOLSTER.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_EIGENSCH_KOPFTEILPOLSTER::C_KESSA_EIGENSCH_KOPFTEILPOLSTER() {
  m_lTypeId = TYPEID_EIGENSCH_KOPFTEILPOLSTER;
  SetTypeText("C_KESSA_EIGENSCH_KOPFTEILPOLSTER");
  AddKey(TYPEID_EIGENSCH_KOPFTEILPOLSTER);
}

long C_KESSA_EIGENSCH_KOPFTEILPOLSTER::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}

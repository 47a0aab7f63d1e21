#include "objects/fittings/C_KESSA_SCH_EIGENSCH_LAMPEN.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_SCH_EIGENSCH_LAMPEN::C_KESSA_SCH_EIGENSCH_LAMPEN() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_LAMPEN;
  SetTypeText("C_KESSA_SCH_EIGENSCH_LAMPEN");
  AddKey(TYPEID_SCH_EIGENSCH_LAMPEN);
}

long C_KESSA_SCH_EIGENSCH_LAMPEN::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}

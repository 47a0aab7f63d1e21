#include "objects/fittings/C_KESSA_SCH_EIGENSCH_MITTELSEITE.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_SCH_EIGENSCH_MITTELSEITE::C_KESSA_SCH_EIGENSCH_MITTELSEITE() {
  m_lTypeId = TYPEID_SCH_EIGENSCH_MITTELSEITE;
  SetTypeText("C_KESSA_SCH_EIGENSCH_MITTELSEITE");
  AddKey(TYPEID_SCH_EIGENSCH_MITTELSEITE);
}

long C_KESSA_SCH_EIGENSCH_MITTELSEITE::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}

#include "objects/fittings/C_KESSA_EIGENSCH_BETTSOCKEL.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_EIGENSCH_BETTSOCKEL::C_KESSA_EIGENSCH_BETTSOCKEL() {
  m_lTypeId = TYPEID_EIGENSCH_BETTSOCKEL;
  SetTypeText("C_KESSA_EIGENSCH_BETTSOCKEL");
  AddKey(TYPEID_EIGENSCH_BETTSOCKEL);
}

long C_KESSA_EIGENSCH_BETTSOCKEL::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}

#include "objects/fittings/C_KESSA_FITTING_INSERT_KOPFTEIL.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_FITTING_INSERT_KOPFTEIL::C_KESSA_FITTING_INSERT_KOPFTEIL() {
  m_lTypeId = TYPEID_FITTING_INSERT_KOPFTEIL;
  SetTypeText("C_KESSA_FITTING_INSERT_KOPFTEIL");
  AddKey(TYPEID_FITTING_INSERT_KOPFTEIL);
}

long C_KESSA_FITTING_INSERT_KOPFTEIL::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}

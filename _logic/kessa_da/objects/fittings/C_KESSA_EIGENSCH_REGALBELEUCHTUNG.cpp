/*
 * Shelf-light property object: it keys itself by its type id and runs the shared light-option
 * routine with the article taken by choice, where the panel light passes kBySize; printing uses
 * the shared label.
 */
#include "objects/fittings/C_KESSA_EIGENSCH_REGALBELEUCHTUNG.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaLichtoption.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_EIGENSCH_REGALBELEUCHTUNG::C_KESSA_EIGENSCH_REGALBELEUCHTUNG() {
  m_lTypeId = TYPEID_EIGENSCH_REGALBELEUCHTUNG;
  SetTypeText("C_KESSA_EIGENSCH_REGALBELEUCHTUNG");
  AddKey(TYPEID_EIGENSCH_REGALBELEUCHTUNG);
}

void C_KESSA_EIGENSCH_REGALBELEUCHTUNG::Run() {
  RunKessaLightOption(*this, KessaLightArticle::kByChoice);
}

long C_KESSA_EIGENSCH_REGALBELEUCHTUNG::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}

/*
 * Builds the headboard: Run hands the shared end-board rule finish 525, bed attribute 4001159 and
 * true, and plan prints use the headboard label.
 */
#include "objects/addon/C_KESSA_KOMBIBETT_KOPFTEIL.h"

#include "kessa_keys.h"
#include "objects/addon/KessaKombibettEndteil.h"
#include "objects/addon/KessaKombibettLabel.h"

C_KESSA_KOMBIBETT_KOPFTEIL::C_KESSA_KOMBIBETT_KOPFTEIL() {
  m_lTypeId = TYPEID_KOMBIBETT_KOPFTEIL;
  SetTypeText("C_KESSA_KOMBIBETT_KOPFTEIL");
  AddKey(TYPEID_KOMBIBETT_KOPFTEIL);
}

void C_KESSA_KOMBIBETT_KOPFTEIL::Run() {
  RunKombibettEndteil(*this, {AUSF_PROP_525, ATTR_BED_4001159, true});
}

long C_KESSA_KOMBIBETT_KOPFTEIL::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaKombibettLabel(*this, view, matrix, kKombibettHeadboardLabel);
}

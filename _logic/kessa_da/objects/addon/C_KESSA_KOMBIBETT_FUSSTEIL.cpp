/*
 * Builds the footboard: Run hands the shared end-board rule finish 526, bed attribute 4001161 and
 * false, and plan prints use the footboard label.
 */
#include "objects/addon/C_KESSA_KOMBIBETT_FUSSTEIL.h"

#include "kessa_keys.h"
#include "objects/addon/KessaKombibettEndteil.h"
#include "objects/addon/KessaKombibettLabel.h"

C_KESSA_KOMBIBETT_FUSSTEIL::C_KESSA_KOMBIBETT_FUSSTEIL() {
  m_lTypeId = TYPEID_KOMBIBETT_FUSSTEIL;
  SetTypeText("C_KESSA_KOMBIBETT_FUSSTEIL");
  AddKey(TYPEID_KOMBIBETT_FUSSTEIL);
}

void C_KESSA_KOMBIBETT_FUSSTEIL::Run() {
  // The third value is false here and true for the headboard.
  RunKombibettEndteil(*this, {AUSF_PROP_526, ATTR_BED_4001161, false});
}

long C_KESSA_KOMBIBETT_FUSSTEIL::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaKombibettLabel(*this, view, matrix, kKombibettFootboardLabel);
}

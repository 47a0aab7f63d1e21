#include "lines/pavisk/C_KESSA_PAVISK_BETT.h"

#include "frame/steps/KessaBettPrint.h"
#include "kessa_keys.h"

C_KESSA_PAVISK_BETT::C_KESSA_PAVISK_BETT() {
  m_lTypeId = TYPEID_PAVISK_BETT;
  SetTypeText("C_KESSA_PAVISK_BETT");
  AddKey(TYPEID_PAVISK_BETT);
}

long C_KESSA_PAVISK_BETT::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return EvaluateBettPrint(this, view, matrix);
}

/*
 * Inside-mirror property object that keys itself by its type id, leaves each pass to the shared
 * mirror routine in its inside variant and prints through the shared print label.
 */
#include "objects/fittings/C_KESSA_EIGENSCH_INNENSPIEGEL.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaInnenspiegel.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_EIGENSCH_INNENSPIEGEL::C_KESSA_EIGENSCH_INNENSPIEGEL() {
  m_lTypeId = TYPEID_EIGENSCH_INNENSPIEGEL;
  SetTypeText("C_KESSA_EIGENSCH_INNENSPIEGEL");
  AddKey(TYPEID_EIGENSCH_INNENSPIEGEL);
}

void C_KESSA_EIGENSCH_INNENSPIEGEL::Run() {
  RunKessaMirror(*this, KessaMirror::kInside);
}

long C_KESSA_EIGENSCH_INNENSPIEGEL::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}

/*
 * Upper inside-mirror property object: it keys itself by its type id and differs from the inside
 * mirror only in running the shared mirror routine in its upper variant, printing through the
 * shared label.
 */
#include "objects/fittings/C_KESSA_EIGENSCH_INNENSPIEGEL_OBER.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaInnenspiegel.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_EIGENSCH_INNENSPIEGEL_OBER::C_KESSA_EIGENSCH_INNENSPIEGEL_OBER() {
  m_lTypeId = TYPEID_EIGENSCH_INNENSPIEGEL_OBER;
  SetTypeText("C_KESSA_EIGENSCH_INNENSPIEGEL_OBER");
  AddKey(TYPEID_EIGENSCH_INNENSPIEGEL_OBER);
}

void C_KESSA_EIGENSCH_INNENSPIEGEL_OBER::Run() {
  RunKessaMirror(*this, KessaMirror::kUpper);
}

long C_KESSA_EIGENSCH_INNENSPIEGEL_OBER::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix);
}

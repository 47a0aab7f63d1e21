#include "objects/wardrobe/C_KESSA_ABSCHLUSSWANGE.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaPrintLabel.h"

C_KESSA_ABSCHLUSSWANGE::C_KESSA_ABSCHLUSSWANGE() {
  m_lTypeId = TYPEID_ABSCHLUSSWANGE;
  SetTypeText("C_KESSA_ABSCHLUSSWANGE");
}

long C_KESSA_ABSCHLUSSWANGE::EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) {
  return KessaPrintLabel(*this, view, matrix, kKessaEndPanelLabelLift);
}

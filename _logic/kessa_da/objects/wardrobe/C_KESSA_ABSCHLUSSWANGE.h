#pragma once
#include "frame/bases/C_KESSA_JT.h"

// End panel (child object).
class C_KESSA_ABSCHLUSSWANGE : public C_KESSA_JT {
 public:
  C_KESSA_ABSCHLUSSWANGE();
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: middle side; carries its type id as a key.
class C_KESSA_SCH_EIGENSCH_MITTELSEITE : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_MITTELSEITE();
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

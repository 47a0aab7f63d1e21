#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: lateral NAKO parts left/right; carries its type id as a key.
class C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH();
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

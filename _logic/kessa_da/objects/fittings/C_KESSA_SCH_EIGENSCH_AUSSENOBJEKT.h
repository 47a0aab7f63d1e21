#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: outer objects left/right of a cabinet; carries its type id as a key.
class C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT();
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

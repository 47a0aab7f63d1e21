#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: headboard cushion; carries its type id as a key.
class C_KESSA_EIGENSCH_KOPFTEILPOLSTER : public C_KESSA_JT {
 public:
  C_KESSA_EIGENSCH_KOPFTEILPOLSTER();
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

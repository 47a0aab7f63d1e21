#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: desk top unit; carries its type id as a key.
class C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ : public C_KESSA_JT {
 public:
  C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ();
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

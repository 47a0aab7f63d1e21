#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: lighting; carries its type id as a key.
class C_KESSA_SCH_EIGENSCH_BELEUCHTUNG : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_BELEUCHTUNG();
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

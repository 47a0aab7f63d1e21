#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Headboard insert of a bed; carries its type id as a key.
class C_KESSA_FITTING_INSERT_KOPFTEIL : public C_KESSA_JT {
 public:
  C_KESSA_FITTING_INSERT_KOPFTEIL();
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

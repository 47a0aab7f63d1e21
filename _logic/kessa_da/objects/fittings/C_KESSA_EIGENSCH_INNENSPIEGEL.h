#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: inside mirror; carries its type id as a key.
class C_KESSA_EIGENSCH_INNENSPIEGEL : public C_KESSA_JT {
 public:
  C_KESSA_EIGENSCH_INNENSPIEGEL();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

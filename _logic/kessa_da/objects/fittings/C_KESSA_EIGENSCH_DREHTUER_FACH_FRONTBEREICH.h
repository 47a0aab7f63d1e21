#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: front area of a hinged-door compartment (front sequence proposal, decor variants); carries its type
// id as a key.
class C_KESSA_EIGENSCH_DREHTUER_FACH_FRONTBEREICH : public C_KESSA_JT {
 public:
  C_KESSA_EIGENSCH_DREHTUER_FACH_FRONTBEREICH();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

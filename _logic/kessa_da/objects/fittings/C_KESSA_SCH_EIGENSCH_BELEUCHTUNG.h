#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: the lighting of a cabinet; carries its type id as a key. Its choice is body name, article number
// and label text at once; the label stands 100 right of and 200 below the object's corner.
class C_KESSA_SCH_EIGENSCH_BELEUCHTUNG : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_BELEUCHTUNG();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

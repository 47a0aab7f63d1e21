#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: the end strip on one side ("L" or "R", string 14118) of a cabinet; carries its type id as a key.
// Every pass first clears the cabinet's distance and flag on its side; the choice "leiste" sets them to 60 and 1.
// Any choice orders the article "1S99" under the model number of the strip's finish 500 and shows it as the label,
// left of the corner on the left side, right of it otherwise.
class C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_S4_ABSCHLUSS();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

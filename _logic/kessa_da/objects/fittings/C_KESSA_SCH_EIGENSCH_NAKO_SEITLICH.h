#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: the lateral add-on of a cabinet; carries its type id and its finish keys of 511 and 513 as keys.
// Whatever is chosen it shows two side bodies, article 4001190 with "_L" and "_R", and orders that article under the
// model number of the two finishes as a plain entry (kind 0, no size, marked 4002021).
class C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_NAKO_SEITLICH();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_KOMBIBETT_FUSSTEIL: Footboard of the combination bed, 32 deep at its front; the bed sizes and places it. Run
// is the end boards' shared rule; it labels itself in plan prints. Carries its type id as a key.
class C_KESSA_KOMBIBETT_FUSSTEIL : public C_KESSA_JT {
 public:
  C_KESSA_KOMBIBETT_FUSSTEIL();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

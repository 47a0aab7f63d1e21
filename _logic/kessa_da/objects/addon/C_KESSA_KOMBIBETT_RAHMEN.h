#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_KOMBIBETT_RAHMEN: the frame of the combination bed, its two sides with the mattress between them; the bed
// sizes and places it. Run: the side finish (the bed's frame variant when set), its family published on the bed,
// the side body named after side, bed type, fitting side and plinth direction, the plinth turn of a single bed with
// plinth sides (one turn per request, long 4001154), the check of side value and model number, the lighting bodies
// and positions the bed hands over, the set position, the mattress (kept 42 from each side, 2 from the fitting's
// side) and the check that floating sides stand with a floating footboard. It labels itself in plan prints.
class C_KESSA_KOMBIBETT_RAHMEN : public C_KESSA_JT {
 public:
  C_KESSA_KOMBIBETT_RAHMEN();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

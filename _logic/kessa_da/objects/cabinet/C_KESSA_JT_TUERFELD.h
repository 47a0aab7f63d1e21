#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_TUERFELD: the filling of a framed door leaf. Each run hands the frame above its finish texts, builds
// its visible geometry (a plain box over the bar profile, or two faces cut along a sloped roof falling left or
// right), and under a frame of type "3" (or with the package feature) orders its article under its label; a wood
// decor with horizontal grain gets the grain surcharge. Its print adds the grain note and the field height in
// centimetres to the shared label.
class C_KESSA_JT_TUERFELD : public C_KESSA_JT {
 public:
  C_KESSA_JT_TUERFELD();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

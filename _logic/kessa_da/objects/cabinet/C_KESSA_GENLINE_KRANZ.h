#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_GENLINE_KRANZ: one generated crown line, the straight run of crown moulding the host makes from the
// generated lines of one or more main crowns. The host gives it its start and end point, the depth and height of its
// segments, its first owner and the table of its owners along the line. Its Run (inside the error frame) cuts the
// line at owner boundaries into crown segments no longer than the program's maximum and gives each its length,
// place and end types; EvaluateData4Print draws the line in the views 50 and 10. Its type text is the class name
// without the "C_" prefix.
class C_KESSA_GENLINE_KRANZ : public C_KESSA_JT {
 public:
  C_KESSA_GENLINE_KRANZ();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

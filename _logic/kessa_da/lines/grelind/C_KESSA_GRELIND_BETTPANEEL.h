#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Bed panel of line GRELIND; carries its type id as a key. Its Run, inside the error frame, lays its pick polygons,
// numbers it from its carcass and set-off finishes and its panel code (4001206), makes its left and right side parts
// and its order position, and leaves the print label (model number + "." + panel code, 100 along and 200 below).
// Its print draws that label as a text in a view of type 50 and as an info point of kind 136 from corner P1 to P6 in a
// view of type 10, unless 13250 switches it off or the text is empty; the component print follows in every case.
class C_KESSA_GRELIND_BETTPANEEL : public C_KESSA_JT {
 public:
  C_KESSA_GRELIND_BETTPANEEL();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL.h"

// C_KESSA_PO_GLOBAL_BETT: the cross-line bed. Its Run is the cross-line master evaluation with the bed's steps: the
// standard length of its type code 5 and finish 714 replaces its depth (the bed keeps its back face and evaluates
// itself once more), it moves back against an object behind it, and a special-length surcharge line follows the
// finish. Its print dimensions a part carrying the bed print key; its drop follows the program's align table.
class C_KESSA_PO_GLOBAL_BETT : public C_KESSA_MASTERPO_GLOBAL {
 public:
  C_KESSA_PO_GLOBAL_BETT();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

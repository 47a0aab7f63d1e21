#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: the desk top unit set on a desk; carries its type id as a key. Besides the contact box of every
// property object it lays a second pick box over itself, on every pass. Its choice only switches the option on: the
// article comes from its assembly data (4001196), which also names the body, and the model number from a model
// query over its finishes 511 and 513, whose keys it marks on itself. The order position (kind 1) and the print
// label, 200 below its top, show model + "." + article. The label is removed at the start of every pass.
class C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ : public C_KESSA_JT {
 public:
  C_KESSA_EIGENSCH_SCHREIBTISCHAUFSATZ();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

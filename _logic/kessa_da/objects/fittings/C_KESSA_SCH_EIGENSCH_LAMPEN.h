#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: the lamps of a cabinet; carries its type id, its cabinet's type id and the cabinet's door-family
// keys as keys. The choice is the lamp: its article in the accessory two-range table (by choice and size) is ordered
// under the neutral accessory model (102, 12132), else the choice itself under the accessory prefix (102, 12131),
// the prefix left out when the choice already holds a ".". The lighting-set rule marks a lamp that would stand alone
// where no single set is allowed; an order line of a linked object refers to its own GUID.
class C_KESSA_SCH_EIGENSCH_LAMPEN : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_LAMPEN();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: an outer object beside a cabinet; carries its type id as a key. A chosen object with an article
// value in its assembly data orders that article under the accessory prefix and shows it as the label, left of the
// corner when its position designation (14101) ends in "L", right of it otherwise. Without that value it orders the
// article of the accessory two-range table for its search parameter and size under the neutral accessory model and
// leaves the label as it is.
class C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_AUSSENOBJEKT();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

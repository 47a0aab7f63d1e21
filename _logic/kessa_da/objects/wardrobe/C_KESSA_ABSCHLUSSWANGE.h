#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_ABSCHLUSSWANGE: an end panel closing a planning at the side. Each run lays end-panel contact faces on
// both its sides (the sliding-door rails fit their width between them), orders article "1S50", or "1S55" where a
// sloped roof cuts it, shows that article on its print label (lifted 500) and adds a narrow plain volume.
class C_KESSA_ABSCHLUSSWANGE : public C_KESSA_JT {
 public:
  C_KESSA_ABSCHLUSSWANGE();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

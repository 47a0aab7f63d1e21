#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL.h"

// Cross-line hinged-door wardrobe master: the shared wardrobe evaluation with the "ROFE" drawer offset; dropped
// beside a cross-line sliding-door wardrobe it keeps the distance-strip width away from it.
class C_KESSA_PO_GLOBAL_DREHTUERSCHRANK : public C_KESSA_MASTERPO_GLOBAL {
 public:
  C_KESSA_PO_GLOBAL_DREHTUERSCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

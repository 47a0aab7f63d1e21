#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL.h"

// Cross-line sliding-door wardrobe master: the shared wardrobe evaluation with distance strips towards hinged-door
// neighbours. Dropped onto a cross-line hinged-door unit or built-in shelf element it stands directly beside it, on
// any other object with a cabinet form type it keeps the distance-strip width away.
class C_KESSA_PO_GLOBAL_SCHWEBETUERSCHRANK : public C_KESSA_MASTERPO_GLOBAL {
 public:
  C_KESSA_PO_GLOBAL_SCHWEBETUERSCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Sliding-door wardrobe of line LUDA.
class C_KESSA_LUDA_SCHWEBER : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_LUDA_SCHWEBER();
};

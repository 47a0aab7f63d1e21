#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Sliding-door wardrobe of line TIRN.
class C_KESSA_TIRN_SCHWEBER : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_TIRN_SCHWEBER();
};

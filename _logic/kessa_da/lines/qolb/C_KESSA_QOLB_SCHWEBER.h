#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// Sliding-door wardrobe of line QOLB (line fronts, preferred-model fixes).
class C_KESSA_QOLB_SCHWEBER : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_QOLB_SCHWEBER();
};

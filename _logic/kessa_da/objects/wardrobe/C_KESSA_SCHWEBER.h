#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// Sliding-door wardrobe of the KVT family.
class C_KESSA_SCHWEBER : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_SCHWEBER();
};

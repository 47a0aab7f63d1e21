#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// Sliding-door wardrobe of line BLONT.
class C_KESSA_BLONT_SCHWEBER : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_BLONT_SCHWEBER();
};

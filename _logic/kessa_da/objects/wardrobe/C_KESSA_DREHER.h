#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// Hinged-door wardrobe of the KVT family.
class C_KESSA_DREHER : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_DREHER();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// Shelf unit of the KVT family.
class C_KESSA_REGAL_KVT : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_REGAL_KVT();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// Hall-wardrobe unit of the KVT family.
class C_KESSA_GARDEROBE : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_GARDEROBE();
};

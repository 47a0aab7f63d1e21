#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Door front of the KVT family; carries its type id as a key.
class C_KESSA_KVT_FRONT : public C_KESSA_JT {
 public:
  C_KESSA_KVT_FRONT();
};

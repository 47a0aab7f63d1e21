#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Crown segment (owner found by GUID).
class C_KESSA_JT_KRANZ : public C_KESSA_JT {
 public:
  C_KESSA_JT_KRANZ();
};

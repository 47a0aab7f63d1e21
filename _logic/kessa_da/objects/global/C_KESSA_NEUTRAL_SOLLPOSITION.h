#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Target-position accessory (line-neutral); carries its type id as a key.
class C_KESSA_NEUTRAL_SOLLPOSITION : public C_KESSA_JT {
 public:
  C_KESSA_NEUTRAL_SOLLPOSITION();
};

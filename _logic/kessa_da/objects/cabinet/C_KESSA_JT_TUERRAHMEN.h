#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Door frame (cut by a sloped roof); carries its type id as a key.
class C_KESSA_JT_TUERRAHMEN : public C_KESSA_JT {
 public:
  C_KESSA_JT_TUERRAHMEN();
};

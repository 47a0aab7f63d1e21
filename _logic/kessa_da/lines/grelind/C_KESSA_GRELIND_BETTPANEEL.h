#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Bed panel of line GRELIND; carries its type id as a key.
class C_KESSA_GRELIND_BETTPANEEL : public C_KESSA_JT {
 public:
  C_KESSA_GRELIND_BETTPANEEL();
};

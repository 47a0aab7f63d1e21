#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Hinged-door front of line TIRN; carries its type id as a key.
class C_KESSA_TIRN_FRONT_DT : public C_KESSA_JT {
 public:
  C_KESSA_TIRN_FRONT_DT();
};

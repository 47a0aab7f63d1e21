#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Cross-line lighting option; carries its type id as a key.
class C_KESSA_JT_GLOBAL_BELEUCHTUNGSOPTION : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_BELEUCHTUNGSOPTION();
};

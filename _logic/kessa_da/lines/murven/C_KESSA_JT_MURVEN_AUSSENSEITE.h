#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Outer side of line MURVEN; carries its type id as a key.
class C_KESSA_JT_MURVEN_AUSSENSEITE : public C_KESSA_JT {
 public:
  C_KESSA_JT_MURVEN_AUSSENSEITE();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Glazing bar of a door (sloped bars under a roof).
class C_KESSA_JT_SPROSSE : public C_KESSA_JT {
 public:
  C_KESSA_JT_SPROSSE();
};

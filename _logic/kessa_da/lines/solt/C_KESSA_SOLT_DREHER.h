#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Hinged-door wardrobe of line SOLT.
class C_KESSA_SOLT_DREHER : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_SOLT_DREHER();
};

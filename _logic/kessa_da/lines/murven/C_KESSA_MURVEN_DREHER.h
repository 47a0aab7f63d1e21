#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Hinged-door wardrobe of line MURVEN.
class C_KESSA_MURVEN_DREHER : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_MURVEN_DREHER();
};

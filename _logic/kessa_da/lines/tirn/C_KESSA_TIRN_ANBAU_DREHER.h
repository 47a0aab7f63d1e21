#pragma once
#include "frame/bases/C_KESSA_MASTERPO_TIRN_SCHRANK.h"

// Attachable hinged-door wardrobe of line TIRN.
class C_KESSA_TIRN_ANBAU_DREHER : public C_KESSA_MASTERPO_TIRN_SCHRANK {
 public:
  C_KESSA_TIRN_ANBAU_DREHER();
};

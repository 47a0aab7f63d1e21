#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Wardrobe of line GRELIND.
class C_KESSA_GRELIND_SCHRANK : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_GRELIND_SCHRANK();
};

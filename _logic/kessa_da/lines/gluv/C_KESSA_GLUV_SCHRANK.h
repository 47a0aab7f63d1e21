#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Wardrobe of line GLUV.
class C_KESSA_GLUV_SCHRANK : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_GLUV_SCHRANK();
};

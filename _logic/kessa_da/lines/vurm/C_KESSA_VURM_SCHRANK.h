#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Wardrobe of line VURM.
class C_KESSA_VURM_SCHRANK : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_VURM_SCHRANK();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed bench of line VURM.
class C_KESSA_BEIMOEBEL_VURM_BETTBANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_VURM_BETTBANK();
};

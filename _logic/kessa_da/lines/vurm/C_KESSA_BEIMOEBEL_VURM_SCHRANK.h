#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on cabinet of line VURM; carries its type id as a key.
class C_KESSA_BEIMOEBEL_VURM_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_VURM_SCHRANK();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line VURM; carries its type id as a key. Its Run is the VURM and GLUV bed evaluation with the VURM values:
// the bed extra and the under-bed lighting only.
class C_KESSA_BEIMOEBEL_VURM_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_VURM_BETT();
  void Run() override;
};

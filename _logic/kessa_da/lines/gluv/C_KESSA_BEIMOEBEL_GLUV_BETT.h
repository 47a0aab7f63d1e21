#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line GLUV; carries its type id as a key. Its Run is the VURM and GLUV bed evaluation with the GLUV values:
// the lighting article while the lighting flag is set, the bed-side and the under-bed lighting.
class C_KESSA_BEIMOEBEL_GLUV_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_GLUV_BETT();
  void Run() override;
};

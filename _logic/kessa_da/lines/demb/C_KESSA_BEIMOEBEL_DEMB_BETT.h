#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line DEMB; carries its type id as a key. Its Run is the KE3W and DEMB bed evaluation with the DEMB values:
// finishes 512 and 516, the upholstery finish of an upholstered bed, the handle always chrome, the model number from
// the bed model query.
class C_KESSA_BEIMOEBEL_DEMB_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_DEMB_BETT();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line KE3W; carries its type id as a key. Its Run is the KE3W and DEMB bed evaluation with the KE3W values:
// finishes 511 and 513, the handle made chrome when the program fixes it, the model number by the handle.
class C_KESSA_BEIMOEBEL_KE3W_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KE3W_BETT();
  void Run() override;
};

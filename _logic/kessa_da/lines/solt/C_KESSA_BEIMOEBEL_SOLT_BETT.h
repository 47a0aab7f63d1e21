#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line SOLT; carries its type id as a key. Its Run is the SOLT and HUZI bed evaluation with the SOLT values:
// finishes 511 and 513, the bed extra looked up by article and code, the trace stamp "P2" before the children.
class C_KESSA_BEIMOEBEL_SOLT_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_SOLT_BETT();
  void Run() override;
};

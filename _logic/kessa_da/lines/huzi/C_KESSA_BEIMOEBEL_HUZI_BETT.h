#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line HUZI; carries its type id as a key. Its Run is the SOLT and HUZI bed evaluation with the HUZI values:
// finishes 500 and 501, the trace stamp "P0" first, the pick cuboid and key 4001192, the bed extra looked up and named
// by its code.
class C_KESSA_BEIMOEBEL_HUZI_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_HUZI_BETT();
  void Run() override;
};

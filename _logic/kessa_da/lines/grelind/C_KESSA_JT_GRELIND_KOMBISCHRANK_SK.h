#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Combination-cabinet part SK of line GRELIND; carries its type id as a key. Run gives the front its pick cuboids and
// geometry, its model and article numbers by the program's search system ("GAWI" or "31TD"), rejects the oak front
// with body-coloured handle on another carcass finish with a red box, publishes the interior colour and the
// assembly front type as features, and books the front, or marks it "9" where it cannot be priced.
class C_KESSA_JT_GRELIND_KOMBISCHRANK_SK : public C_KESSA_JT {
 public:
  C_KESSA_JT_GRELIND_KOMBISCHRANK_SK();
  void Run() override;
};

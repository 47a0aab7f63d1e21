#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Combination-cabinet part SK of line GRELIND; carries its type id as a key.
class C_KESSA_JT_GRELIND_KOMBISCHRANK_SK : public C_KESSA_JT {
 public:
  C_KESSA_JT_GRELIND_KOMBISCHRANK_SK();
};

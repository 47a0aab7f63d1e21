#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Cross-line GA combination front; carries its type id as a key.
class C_KESSA_JT_GLOBAL_GA_KOMBIFRONT : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_GA_KOMBIFRONT();
};

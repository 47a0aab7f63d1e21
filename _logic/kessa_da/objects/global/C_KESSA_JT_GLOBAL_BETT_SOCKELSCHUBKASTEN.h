#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Cross-line bed plinth drawer; carries its type id as a key.
class C_KESSA_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN();
};

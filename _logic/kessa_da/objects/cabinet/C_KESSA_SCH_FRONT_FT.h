#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Front part of kind FT of the cabinet system (the counterpart of the hinged-door front); carries its type id as a key.
class C_KESSA_SCH_FRONT_FT : public C_KESSA_JT {
 public:
  C_KESSA_SCH_FRONT_FT();
};

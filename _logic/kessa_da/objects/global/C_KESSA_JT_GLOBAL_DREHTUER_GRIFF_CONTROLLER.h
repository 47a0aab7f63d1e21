#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Cross-line hinged-door handle controller; carries its type id as a key.
class C_KESSA_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Hinged-door front controller; carries its type id as a key.
class C_KESSA_JT_DREHTUER_FRONT_CONTROLLER : public C_KESSA_JT {
 public:
  C_KESSA_JT_DREHTUER_FRONT_CONTROLLER();
};

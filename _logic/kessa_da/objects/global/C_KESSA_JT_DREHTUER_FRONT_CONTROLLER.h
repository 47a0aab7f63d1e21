#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Front controller of a cross-line hinged-door front; carries its type id as a key. Its Run turns the hinge choice
// into the saved hinge side, draws the body and pick cuboid and prices the door mirror the assembly data names.
class C_KESSA_JT_DREHTUER_FRONT_CONTROLLER : public C_KESSA_JT {
 public:
  C_KESSA_JT_DREHTUER_FRONT_CONTROLLER();
  void Run() override;
};

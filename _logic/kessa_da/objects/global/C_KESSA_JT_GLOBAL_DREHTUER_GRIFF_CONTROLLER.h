#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Handle controller of a cross-line hinged-door front; carries its type id as a key. Its Run completes the handle's
// graphic name with the front's hinge side, leaves the handle out where it does not belong and prices the handle.
class C_KESSA_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_DREHTUER_GRIFF_CONTROLLER();
  void Run() override;
};

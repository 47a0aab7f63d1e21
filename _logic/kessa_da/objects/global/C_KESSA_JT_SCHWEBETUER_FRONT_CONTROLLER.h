#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Front controller of a cross-line sliding-door front; carries its type id as a key. Its Run draws the front and,
// when the program evaluates fronts separately, steers and prices it at the topmost object's origin.
class C_KESSA_JT_SCHWEBETUER_FRONT_CONTROLLER : public C_KESSA_JT {
 public:
  C_KESSA_JT_SCHWEBETUER_FRONT_CONTROLLER();
  void Run() override;
};

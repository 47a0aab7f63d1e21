#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Sliding-door front controller of line FENNIK (front picture set-up from outside configurator values); carries its
// type id as a key.
class C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER : public C_KESSA_JT {
 public:
  C_KESSA_FENNIK_SCHWEBERFRONT_CONTROLLER();
};

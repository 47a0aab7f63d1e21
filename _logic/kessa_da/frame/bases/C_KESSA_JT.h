#pragma once
#include "qx/jt/CPO_JT.h"

// C_KESSA_JT: base of every own component object (fronts, door parts, property objects, controllers, inserts).
// A new component carries the manufacturer stamp; Run is the host's component evaluation inside the error frame,
// so an error raised there is reported to the host and Run returns normally.
class C_KESSA_JT : public CPO_JT {
 public:
  C_KESSA_JT();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Front part of kind FT of the cabinet system (the counterpart of the hinged-door front); carries its type id as a
// key. Its Run (inside the error frame) evaluates like the hinged front without initial height, shortening
// surcharges and front sequence; only mirror fronts are custom makes, priced against the cabinet.
class C_KESSA_SCH_FRONT_FT : public C_KESSA_JT {
 public:
  C_KESSA_SCH_FRONT_FT();
  void Run() override;
};

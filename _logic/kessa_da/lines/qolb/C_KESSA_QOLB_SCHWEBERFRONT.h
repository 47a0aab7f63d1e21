#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Sliding-door front of line QOLB; carries its type id as a key, by which the wardrobe's rules find it. Its Run,
// inside the error frame, takes over its position code from its assembly data, checks that its finish has a partner
// among the fronts of its wardrobe, stores its finish's front suffix and makes its geometry part 15/0.
class C_KESSA_QOLB_SCHWEBERFRONT : public C_KESSA_JT {
 public:
  C_KESSA_QOLB_SCHWEBERFRONT();
  void Run() override;
};

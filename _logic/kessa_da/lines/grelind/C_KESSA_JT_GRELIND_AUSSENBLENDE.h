#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Outer fascia of line GRELIND; carries its type id as a key. Run gives it its pick cuboids and geometry, its model
// number from the carcass finish and its article number from the program's article table by its own size, and books
// the pair as its order position; it has no marker and no red box.
class C_KESSA_JT_GRELIND_AUSSENBLENDE : public C_KESSA_JT {
 public:
  C_KESSA_JT_GRELIND_AUSSENBLENDE();
  void Run() override;
};

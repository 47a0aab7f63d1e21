#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Insert variant OA of the cabinet system.
class C_KESSA_SCH_FITTING_INSERT_OA : public C_KESSA_JT {
 public:
  C_KESSA_SCH_FITTING_INSERT_OA();
  // Draws its body only; it orders nothing.
  void Run() override;
};

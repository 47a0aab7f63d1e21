#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Sliding-door wardrobe of line KE3W.
class C_KESSA_KE3W_SCHWEBER : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_KE3W_SCHWEBER();
  void Run() override;
};

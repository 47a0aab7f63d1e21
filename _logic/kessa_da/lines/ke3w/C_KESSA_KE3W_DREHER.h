#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Hinged-door wardrobe of line KE3W.
class C_KESSA_KE3W_DREHER : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_KE3W_DREHER();
  void Run() override;
};

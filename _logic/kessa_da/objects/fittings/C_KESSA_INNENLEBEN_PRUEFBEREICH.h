#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Interior check area (fitting height deduction under a sloped roof); carries its type id as a key.
class C_KESSA_INNENLEBEN_PRUEFBEREICH : public C_KESSA_JT {
 public:
  C_KESSA_INNENLEBEN_PRUEFBEREICH();
  // Publishes how far a sloped roof cutting its two rear edges reduces the fitting height
  // (FN_KESSA_ABZUG_FITTINGHOEHE_DZ_D), then draws its body.
  void Run() override;
};

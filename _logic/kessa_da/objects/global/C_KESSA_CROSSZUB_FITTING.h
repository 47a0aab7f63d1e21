#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Fitting accessory handed over to another manufacturer's library; carries its type id as a key. Its Run sets its
// orientation from the fitting's master insert and makes the other library's accessory child.
class C_KESSA_CROSSZUB_FITTING : public C_KESSA_JT {
 public:
  C_KESSA_CROSSZUB_FITTING();
  void Run() override;
};

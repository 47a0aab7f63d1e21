#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Shelf door fitting (hinge side L/R); carries its type id as a key.
class C_KESSA_FITTING_REGALTUER : public C_KESSA_JT {
 public:
  C_KESSA_FITTING_REGALTUER();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Shelf door fitting, variant OA; carries its type id and that of the shelf door fitting as keys.
class C_KESSA_FITTING_REGALTUER_OA : public C_KESSA_JT {
 public:
  C_KESSA_FITTING_REGALTUER_OA();
};

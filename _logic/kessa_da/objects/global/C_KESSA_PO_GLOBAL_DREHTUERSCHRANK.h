#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL.h"

// Cross-line hinged-door wardrobe master; carries its type id as a key.
class C_KESSA_PO_GLOBAL_DREHTUERSCHRANK : public C_KESSA_MASTERPO_GLOBAL {
 public:
  C_KESSA_PO_GLOBAL_DREHTUERSCHRANK();
};

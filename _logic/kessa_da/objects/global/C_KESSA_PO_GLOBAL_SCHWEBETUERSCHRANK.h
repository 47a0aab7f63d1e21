#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL.h"

// Cross-line sliding-door wardrobe master; carries its type id as a key.
class C_KESSA_PO_GLOBAL_SCHWEBETUERSCHRANK : public C_KESSA_MASTERPO_GLOBAL {
 public:
  C_KESSA_PO_GLOBAL_SCHWEBETUERSCHRANK();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_SCHRANK.h"

// Cabinet-system wardrobe master (row element: neighbours, crown, roof, custom make, notches).
class C_KESSA_SCHRANK : public C_KESSA_MASTERPO_SCHRANK {
 public:
  C_KESSA_SCHRANK();
};

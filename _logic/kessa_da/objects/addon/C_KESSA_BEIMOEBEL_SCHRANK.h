#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on cabinet (matching add-on piece).
class C_KESSA_BEIMOEBEL_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_SCHRANK();
};

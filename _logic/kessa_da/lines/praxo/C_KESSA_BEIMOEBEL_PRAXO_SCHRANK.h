#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on cabinet of line PRAXO.
class C_KESSA_BEIMOEBEL_PRAXO_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_PRAXO_SCHRANK();
};

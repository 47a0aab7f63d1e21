#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on shelf element.
class C_KESSA_BEIMOEBEL_REGALELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_REGALELEMENT();
};

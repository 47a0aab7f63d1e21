#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on shelf element of line MURVEN.
class C_KESSA_BEIMOEBEL_MURVEN_REGALELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_MURVEN_REGALELEMENT();
};

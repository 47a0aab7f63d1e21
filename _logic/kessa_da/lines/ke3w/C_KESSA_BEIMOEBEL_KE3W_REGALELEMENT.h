#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on shelf element of line KE3W.
class C_KESSA_BEIMOEBEL_KE3W_REGALELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KE3W_REGALELEMENT();
};

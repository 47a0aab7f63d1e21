#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed bench of line MURVEN.
class C_KESSA_BEIMOEBEL_MURVEN_BETTBANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_MURVEN_BETTBANK();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed side of line MURVEN.
class C_KESSA_BEIMOEBEL_MURVEN_BETTSEITE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_MURVEN_BETTSEITE();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Panel of line MURVEN.
class C_KESSA_BEIMOEBEL_MURVEN_PANEEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_MURVEN_PANEEL();
};

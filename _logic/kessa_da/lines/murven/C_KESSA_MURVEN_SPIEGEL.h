#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Mirror of line MURVEN.
class C_KESSA_MURVEN_SPIEGEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MURVEN_SPIEGEL();
};

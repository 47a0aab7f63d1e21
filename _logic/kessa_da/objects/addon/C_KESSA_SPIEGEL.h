#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Mirror.
class C_KESSA_SPIEGEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_SPIEGEL();
};

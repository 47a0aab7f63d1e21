#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Chest of drawers.
class C_KESSA_SK_KOMMODE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_SK_KOMMODE();
};

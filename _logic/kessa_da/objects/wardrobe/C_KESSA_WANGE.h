#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Side upright (grip resize via SetAction).
class C_KESSA_WANGE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_WANGE();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed bench.
class C_KESSA_BEIMOEBEL_BETTBANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_BETTBANK();
};

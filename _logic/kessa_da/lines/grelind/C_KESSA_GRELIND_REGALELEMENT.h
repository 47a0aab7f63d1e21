#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Shelf element of line GRELIND.
class C_KESSA_GRELIND_REGALELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_GRELIND_REGALELEMENT();
};

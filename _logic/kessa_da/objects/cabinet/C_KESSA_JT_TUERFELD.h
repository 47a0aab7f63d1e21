#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Door panel field (grain direction, field height print).
class C_KESSA_JT_TUERFELD : public C_KESSA_JT {
 public:
  C_KESSA_JT_TUERFELD();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Crown and frame-surround segment of line TIRN.
class C_KESSA_JT_TIRN_KRANZPP : public C_KESSA_JT {
 public:
  C_KESSA_JT_TIRN_KRANZPP();
};

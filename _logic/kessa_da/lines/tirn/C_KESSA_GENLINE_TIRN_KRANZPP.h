#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Crown and frame surround of line TIRN along a generated line. Its type text is the class name without the "C_"
// prefix.
class C_KESSA_GENLINE_TIRN_KRANZPP : public C_KESSA_JT {
 public:
  C_KESSA_GENLINE_TIRN_KRANZPP();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Crown along a generated line; makes its crown segments. Its type text is the class name without the "C_" prefix.
class C_KESSA_GENLINE_KRANZ : public C_KESSA_JT {
 public:
  C_KESSA_GENLINE_KRANZ();
};

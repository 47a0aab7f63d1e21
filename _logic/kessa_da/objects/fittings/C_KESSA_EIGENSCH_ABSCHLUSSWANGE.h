#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: end panel (side graphics left/right); carries its type id as a key.
class C_KESSA_EIGENSCH_ABSCHLUSSWANGE : public C_KESSA_JT {
 public:
  C_KESSA_EIGENSCH_ABSCHLUSSWANGE();
};

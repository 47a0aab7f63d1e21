#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Sliding-door front of line QOLB; carries its type id as a key.
class C_KESSA_QOLB_SCHWEBERFRONT : public C_KESSA_JT {
 public:
  C_KESSA_QOLB_SCHWEBERFRONT();
};

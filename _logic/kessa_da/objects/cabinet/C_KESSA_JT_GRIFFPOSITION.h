#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Handle position of a door front (handle type, door codes).
class C_KESSA_JT_GRIFFPOSITION : public C_KESSA_JT {
 public:
  C_KESSA_JT_GRIFFPOSITION();
};

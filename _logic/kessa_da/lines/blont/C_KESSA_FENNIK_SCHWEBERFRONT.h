#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Sliding-door front of line FENNIK; carries its type id as a key.
class C_KESSA_FENNIK_SCHWEBERFRONT : public C_KESSA_JT {
 public:
  C_KESSA_FENNIK_SCHWEBERFRONT();
};

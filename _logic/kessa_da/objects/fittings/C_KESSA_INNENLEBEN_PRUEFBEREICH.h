#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Interior check area (fitting height deduction under a sloped roof); carries its type id as a key.
class C_KESSA_INNENLEBEN_PRUEFBEREICH : public C_KESSA_JT {
 public:
  C_KESSA_INNENLEBEN_PRUEFBEREICH();
};

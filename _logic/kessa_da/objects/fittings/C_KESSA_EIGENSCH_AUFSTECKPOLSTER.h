#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: clip-on cushion; carries its type id as a key.
class C_KESSA_EIGENSCH_AUFSTECKPOLSTER : public C_KESSA_JT {
 public:
  C_KESSA_EIGENSCH_AUFSTECKPOLSTER();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: doors (door parts, print texts L/R); carries its type id as a key.
class C_KESSA_SCH_EIGENSCH_TUEREN : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_TUEREN();
};

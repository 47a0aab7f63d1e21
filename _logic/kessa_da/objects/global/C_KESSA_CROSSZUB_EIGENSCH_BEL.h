#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Cross-manufacturer accessory: lighting property; carries its type id as a key.
class C_KESSA_CROSSZUB_EIGENSCH_BEL : public C_KESSA_JT {
 public:
  C_KESSA_CROSSZUB_EIGENSCH_BEL();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Cross-manufacturer accessory: fitting; carries its type id as a key.
class C_KESSA_CROSSZUB_FITTING : public C_KESSA_JT {
 public:
  C_KESSA_CROSSZUB_FITTING();
};

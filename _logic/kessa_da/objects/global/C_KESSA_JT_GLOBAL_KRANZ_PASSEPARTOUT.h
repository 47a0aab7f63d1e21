#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Cross-line crown and frame-surround component; carries its type id as a key.
class C_KESSA_JT_GLOBAL_KRANZ_PASSEPARTOUT : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_KRANZ_PASSEPARTOUT();
};

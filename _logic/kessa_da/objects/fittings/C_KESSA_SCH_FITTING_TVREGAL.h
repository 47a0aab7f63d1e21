#pragma once
#include "frame/bases/C_KESSA_JT.h"

// TV shelf insert of the cabinet system.
class C_KESSA_SCH_FITTING_TVREGAL : public C_KESSA_JT {
 public:
  C_KESSA_SCH_FITTING_TVREGAL();
};

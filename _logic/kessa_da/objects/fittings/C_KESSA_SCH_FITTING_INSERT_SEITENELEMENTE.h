#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Side-element insert of the cabinet system.
class C_KESSA_SCH_FITTING_INSERT_SEITENELEMENTE : public C_KESSA_JT {
 public:
  C_KESSA_SCH_FITTING_INSERT_SEITENELEMENTE();
};

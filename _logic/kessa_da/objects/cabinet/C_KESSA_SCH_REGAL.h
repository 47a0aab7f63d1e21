#pragma once
#include "frame/bases/C_KESSA_MASTERPO_REGAL.h"

// Shelf unit of the cabinet system.
class C_KESSA_SCH_REGAL : public C_KESSA_MASTERPO_REGAL {
 public:
  C_KESSA_SCH_REGAL();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_REGAL.h"

// Base-and-attachment (GA) shelf of line MURVEN.
class C_KESSA_MURVEN_GA_REGAL : public C_KESSA_MASTERPO_REGAL {
 public:
  C_KESSA_MURVEN_GA_REGAL();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_MURVEN_GA.h"

// Base-and-attachment (GA) hinged-door cabinet of line MURVEN.
class C_KESSA_MURVEN_GA_DREHTUERSCHRANK : public C_KESSA_MASTERPO_MURVEN_GA {
 public:
  C_KESSA_MURVEN_GA_DREHTUERSCHRANK();
};

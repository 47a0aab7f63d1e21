#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GRELIND_GA.h"

// Base-and-attachment (GA) hinged-door cabinet of line GRELIND (plan crown, outer fascias).
class C_KESSA_GRELIND_GA_DREHTUERSCHRANK : public C_KESSA_MASTERPO_GRELIND_GA {
 public:
  C_KESSA_GRELIND_GA_DREHTUERSCHRANK();
};

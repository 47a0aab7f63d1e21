#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL_GA.h"

// Cross-line hinged-door base-and-attachment (GA) wardrobe; carries its type id as a key.
class C_KESSA_PO_GLOBAL_DREHTUERSCHRANK_GA : public C_KESSA_MASTERPO_GLOBAL_GA {
 public:
  C_KESSA_PO_GLOBAL_DREHTUERSCHRANK_GA();
};

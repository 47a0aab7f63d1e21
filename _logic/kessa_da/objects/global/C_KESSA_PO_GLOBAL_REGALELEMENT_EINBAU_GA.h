#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL_GA.h"

// Cross-line built-in shelf element (GA); carries its type id as a key.
class C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA : public C_KESSA_MASTERPO_GLOBAL_GA {
 public:
  C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA();
};

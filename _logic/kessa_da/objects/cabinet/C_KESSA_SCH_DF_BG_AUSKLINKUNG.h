#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Notch cut-out object of a cabinet; carries its type id as a key.
class C_KESSA_SCH_DF_BG_AUSKLINKUNG : public C_KESSA_JT {
 public:
  C_KESSA_SCH_DF_BG_AUSKLINKUNG();
};

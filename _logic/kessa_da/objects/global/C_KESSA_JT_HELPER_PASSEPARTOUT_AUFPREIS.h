#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Surcharge helper for the frame surround; carries its type id as a key.
class C_KESSA_JT_HELPER_PASSEPARTOUT_AUFPREIS : public C_KESSA_JT {
 public:
  C_KESSA_JT_HELPER_PASSEPARTOUT_AUFPREIS();
};

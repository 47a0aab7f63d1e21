#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Bed foot of line PAVISK; carries its type id as a key.
class C_KESSA_JT_PAVISK_BETTFUSS : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_BETTFUSS();
};

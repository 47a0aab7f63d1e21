#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Shelf of line PAVISK (grid drop placement); carries its type id as a key.
class C_KESSA_PAVISK_REGAL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_PAVISK_REGAL();
};

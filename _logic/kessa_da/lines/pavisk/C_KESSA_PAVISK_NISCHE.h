#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Niche unit of line PAVISK; carries its type id as a key.
class C_KESSA_PAVISK_NISCHE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_PAVISK_NISCHE();
};

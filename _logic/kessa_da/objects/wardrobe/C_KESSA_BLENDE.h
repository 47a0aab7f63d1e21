#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Fascia panel (drop alignment in X and Z).
class C_KESSA_BLENDE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BLENDE();
};

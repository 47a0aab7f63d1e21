#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Sliding-door front of line PAVISK; carries its type id as a key.
class C_KESSA_JT_PAVISK_SCHWEBETUERFRONT : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_SCHWEBETUERFRONT();
};

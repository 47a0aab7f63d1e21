#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Single body of line PAVISK; carries its type id as a key.
class C_KESSA_JT_PAVISK_EINZELKORPUS : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_EINZELKORPUS();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Foot of an add-on piece of line PAVISK; carries its type id as a key.
class C_KESSA_JT_PAVISK_BEIMOEBEL_FUSS : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_BEIMOEBEL_FUSS();
};

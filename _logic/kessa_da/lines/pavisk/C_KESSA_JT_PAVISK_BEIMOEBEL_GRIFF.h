#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Handle of an add-on piece of line PAVISK; carries its type id as a key.
class C_KESSA_JT_PAVISK_BEIMOEBEL_GRIFF : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_BEIMOEBEL_GRIFF();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Bed box of line PAVISK; carries its type id as a key.
class C_KESSA_JT_PAVISK_BETTKASTEN : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_BETTKASTEN();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Hinged-door front handle of line PAVISK; carries its type id as a key.
class C_KESSA_JT_PAVISK_DREHTUERFRONT_GRIFF : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_DREHTUERFRONT_GRIFF();
};

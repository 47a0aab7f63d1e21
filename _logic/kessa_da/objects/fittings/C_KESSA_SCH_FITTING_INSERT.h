#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Interior fitting insert of the cabinet system; carries its type id as a key.
class C_KESSA_SCH_FITTING_INSERT : public C_KESSA_JT {
 public:
  C_KESSA_SCH_FITTING_INSERT();
};

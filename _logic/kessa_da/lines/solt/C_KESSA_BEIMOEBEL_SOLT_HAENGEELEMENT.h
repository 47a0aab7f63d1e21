#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Hanging element of line SOLT.
class C_KESSA_BEIMOEBEL_SOLT_HAENGEELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_SOLT_HAENGEELEMENT();
};

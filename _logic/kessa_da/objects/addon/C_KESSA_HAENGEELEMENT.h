#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Hanging element.
class C_KESSA_HAENGEELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_HAENGEELEMENT();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Floor piece between side uprights.
class C_KESSA_WANGENBODEN : public C_KESSA_MASTERPO {
 public:
  C_KESSA_WANGENBODEN();
};

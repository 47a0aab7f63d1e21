#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Insert between side uprights.
class C_KESSA_WANGENEINSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_WANGENEINSATZ();
};

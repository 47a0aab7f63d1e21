#pragma once
#include "frame/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_QOLB_SCHRANK: base of the model-line wardrobes. A new object carries the manufacturer stamp.
class C_KESSA_MASTERPO_QOLB_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_QOLB_SCHRANK();
};

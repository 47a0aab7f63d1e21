#pragma once
#include "frame/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_SCHRANK: base of cabinet-system wardrobes, a base-and-attachment family. A new object carries the
// manufacturer stamp, the host's long 21209 = 7 and the key of a base-and-attachment element.
class C_KESSA_MASTERPO_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_SCHRANK();
};

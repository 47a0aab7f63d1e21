#pragma once
#include "frame/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_GRELIND_GA: base of the base-and-attachment wardrobes of line GRELIND. A new object carries the
// manufacturer stamp, the host's long 21209 = 7 and the key of a base-and-attachment element.
class C_KESSA_MASTERPO_GRELIND_GA : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_GRELIND_GA();
};

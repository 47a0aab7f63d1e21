#pragma once
#include "frame/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_REGAL: base of the shelf units. A new object carries the manufacturer stamp and the master-object
// key.
class C_KESSA_MASTERPO_REGAL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_REGAL();
};

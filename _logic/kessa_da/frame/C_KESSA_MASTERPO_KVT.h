#pragma once
#include "frame/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_KVT: base of the KVT family of wardrobes and shelves. A new object carries the manufacturer stamp
// and the master-object key.
class C_KESSA_MASTERPO_KVT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_KVT();
};

#pragma once
#include "qx/jt/CPO_JT.h"

// C_KESSA_MASTERPO: base of the own master objects (wardrobes, beds, chests, add-on pieces, shelves). A new master
// carries the manufacturer stamp and the master-object key. It evaluates through the host's master evaluation.
class C_KESSA_MASTERPO : public CPO_MASTERPO {
 public:
  C_KESSA_MASTERPO();
};

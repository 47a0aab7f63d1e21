#pragma once
// The child by which an accessory is handed over to the other manufacturer's library "haefele": the library's class
// under the accessory's pair, in the accessory's own size at its origin, with the program code "ZUBE" and the two
// parameters the library reads, in that order. Null when the host gives no child.

#include <string>

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

struct KessaForeignAccessory {
  KessaChildId id;
  long classId = 0;
  long firstId = 0;
  std::string first;
  long secondId = 0;
  std::string second;

  CPO_QX* Make(CPO_QX* accessory) const;
};

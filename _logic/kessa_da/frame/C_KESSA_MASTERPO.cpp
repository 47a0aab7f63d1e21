/*
 * Constructs the master base: the manufacturer stamp first, then the master-object key.
 */
#include "frame/C_KESSA_MASTERPO.h"

#include "frame/KessaManufacturer.h"
#include "kessa_keys.h"

C_KESSA_MASTERPO::C_KESSA_MASTERPO() {
  StampKessaManufacturer(*this);
  AddKey(KEY_MASTER_OBJECT);
}

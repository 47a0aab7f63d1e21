/*
 * Constructs the shelf base: the manufacturer stamp, then the master-object key.
 */
#include "frame/C_KESSA_MASTERPO_REGAL.h"

#include "frame/KessaManufacturer.h"
#include "kessa_keys.h"

C_KESSA_MASTERPO_REGAL::C_KESSA_MASTERPO_REGAL() {
  StampKessaManufacturer(*this);
  AddKey(KEY_MASTER_OBJECT);
}

#include "frame/C_KESSA_MASTERPO_KVT.h"

#include "frame/KessaManufacturer.h"
#include "kessa_keys.h"

C_KESSA_MASTERPO_KVT::C_KESSA_MASTERPO_KVT() {
  StampKessaManufacturer(*this);
  AddKey(KEY_MASTER_OBJECT);
}

#include "frame/C_KESSA_MASTERPO_GLOBAL.h"

#include "frame/KessaManufacturer.h"

C_KESSA_MASTERPO_GLOBAL::C_KESSA_MASTERPO_GLOBAL() {
  StampKessaManufacturer(*this);
}

#include "frame/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

#include "frame/KessaManufacturer.h"

C_KESSA_MASTERPO_QOLB_SCHRANK::C_KESSA_MASTERPO_QOLB_SCHRANK() {
  StampKessaManufacturer(*this);
}

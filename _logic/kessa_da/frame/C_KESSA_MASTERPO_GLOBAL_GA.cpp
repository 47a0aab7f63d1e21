#include "frame/C_KESSA_MASTERPO_GLOBAL_GA.h"

#include "frame/KessaManufacturer.h"

C_KESSA_MASTERPO_GLOBAL_GA::C_KESSA_MASTERPO_GLOBAL_GA() {
  SetDachschraegenVerwalten(true);
  StampKessaManufacturer(*this);
}

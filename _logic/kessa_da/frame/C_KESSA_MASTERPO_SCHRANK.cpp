#include "frame/C_KESSA_MASTERPO_SCHRANK.h"

#include "frame/KessaGaElement.h"
#include "frame/KessaManufacturer.h"

C_KESSA_MASTERPO_SCHRANK::C_KESSA_MASTERPO_SCHRANK() {
  StampKessaManufacturer(*this);
  MarkKessaGaElement(*this);
}

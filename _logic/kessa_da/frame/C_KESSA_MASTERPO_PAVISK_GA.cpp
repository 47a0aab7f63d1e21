/*
 * Builds a PAVISK master with the manufacturer stamp and the base-and-attachment element marks.
 */
#include "frame/C_KESSA_MASTERPO_PAVISK_GA.h"

#include "frame/KessaGaElement.h"
#include "frame/KessaManufacturer.h"

C_KESSA_MASTERPO_PAVISK_GA::C_KESSA_MASTERPO_PAVISK_GA() {
  StampKessaManufacturer(*this);
  MarkKessaGaElement(*this);
}

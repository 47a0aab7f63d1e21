/*
 * Builds a TIRN wardrobe master with the manufacturer stamp and the base-and-attachment element
 * marks.
 */
#include "frame/C_KESSA_MASTERPO_TIRN_SCHRANK.h"

#include "frame/KessaGaElement.h"
#include "frame/KessaManufacturer.h"

C_KESSA_MASTERPO_TIRN_SCHRANK::C_KESSA_MASTERPO_TIRN_SCHRANK() {
  StampKessaManufacturer(*this);
  MarkKessaGaElement(*this);
}

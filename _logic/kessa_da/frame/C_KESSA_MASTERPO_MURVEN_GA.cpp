/*
 * Builds a MURVEN master with the manufacturer stamp and the base-and-attachment element marks.
 */
#include "frame/C_KESSA_MASTERPO_MURVEN_GA.h"

#include "frame/KessaGaElement.h"
#include "frame/KessaManufacturer.h"

C_KESSA_MASTERPO_MURVEN_GA::C_KESSA_MASTERPO_MURVEN_GA() {
  StampKessaManufacturer(*this);
  MarkKessaGaElement(*this);
}

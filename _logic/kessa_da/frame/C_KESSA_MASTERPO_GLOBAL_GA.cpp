/*
 * Builds the global base-and-attachment master, which manages sloped ceilings, and takes its CFT
 * offsets from the saved hinge side rather than the current one.
 */
#include "frame/C_KESSA_MASTERPO_GLOBAL_GA.h"

#include "frame/KessaCftOffsets.h"
#include "frame/KessaManufacturer.h"
#include "kessa_keys.h"

C_KESSA_MASTERPO_GLOBAL_GA::C_KESSA_MASTERPO_GLOBAL_GA() {
  SetDachschraegenVerwalten(true);
  StampKessaManufacturer(*this);
}

void C_KESSA_MASTERPO_GLOBAL_GA::CftOffsetsSetzen() {
  SetKessaCftOffsets(this, {.hingeSideAttribute = ATTR_HINGE_SIDE_SAVED, .retryZeroByProgramTable = false});
}

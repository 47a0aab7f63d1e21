#include "frame/C_KESSA_MASTERPO_GLOBAL.h"

#include "frame/KessaCftOffsets.h"
#include "frame/KessaManufacturer.h"
#include "kessa_keys.h"

C_KESSA_MASTERPO_GLOBAL::C_KESSA_MASTERPO_GLOBAL() {
  StampKessaManufacturer(*this);
}

void C_KESSA_MASTERPO_GLOBAL::CftOffsetsSetzen() {
  SetKessaCftOffsets(this, {.hingeSideAttribute = ATTR_HINGE_SIDE, .retryZeroByProgramTable = false});
}

#include "objects/fittings/C_KESSA_SCH_FITTING_TVREGAL.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaShelfCount.h"

C_KESSA_SCH_FITTING_TVREGAL::C_KESSA_SCH_FITTING_TVREGAL() {
  m_lTypeId = TYPEID_SCH_FITTING_TVREGAL;
  SetTypeText("C_KESSA_SCH_FITTING_TVREGAL");
}

C_KESSA_SCH_FITTING_TVREGAL::~C_KESSA_SCH_FITTING_TVREGAL() {
  LeaveKessaShelfCount(*this);
}

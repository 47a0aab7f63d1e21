#include "objects/fittings/C_KESSA_SCH_FITTING_INSERT.h"

#include "kessa_keys.h"
#include "objects/fittings/KessaShelfCount.h"

C_KESSA_SCH_FITTING_INSERT::C_KESSA_SCH_FITTING_INSERT() {
  m_lTypeId = TYPEID_SCH_FITTING_INSERT;
  SetTypeText("C_KESSA_SCH_FITTING_INSERT");
  AddKey(TYPEID_SCH_FITTING_INSERT);
}

C_KESSA_SCH_FITTING_INSERT::~C_KESSA_SCH_FITTING_INSERT() {
  LeaveKessaShelfCount(*this);
}

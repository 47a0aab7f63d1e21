#include "objects/cabinet/C_KESSA_SCH_FRONT_DT.h"

#include "kessa_keys.h"

C_KESSA_SCH_FRONT_DT::C_KESSA_SCH_FRONT_DT() {
  m_lTypeId = TYPEID_SCH_FRONT_DT;
  SetTypeText("C_KESSA_SCH_FRONT_DT");
  AddKey(TYPEID_SCH_FRONT_DT);
}

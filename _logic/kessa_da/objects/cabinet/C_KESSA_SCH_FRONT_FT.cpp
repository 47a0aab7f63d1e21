#include "objects/cabinet/C_KESSA_SCH_FRONT_FT.h"

#include "kessa_keys.h"

C_KESSA_SCH_FRONT_FT::C_KESSA_SCH_FRONT_FT() {
  m_lTypeId = TYPEID_SCH_FRONT_FT;
  SetTypeText("C_KESSA_SCH_FRONT_FT");
  AddKey(TYPEID_SCH_FRONT_FT);
}

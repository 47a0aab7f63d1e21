#include "objects/cabinet/C_KESSA_SCH_KRANZMAIN.h"

#include "kessa_keys.h"

C_KESSA_SCH_KRANZMAIN::C_KESSA_SCH_KRANZMAIN() {
  m_lTypeId = TYPEID_SCH_KRANZMAIN;
  SetTypeText("C_KESSA_SCH_KRANZMAIN");
}

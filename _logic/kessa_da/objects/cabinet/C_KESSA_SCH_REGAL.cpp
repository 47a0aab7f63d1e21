#include "objects/cabinet/C_KESSA_SCH_REGAL.h"

#include "kessa_keys.h"

C_KESSA_SCH_REGAL::C_KESSA_SCH_REGAL() {
  m_lTypeId = TYPEID_SCH_REGAL;
  SetTypeText("C_KESSA_SCH_REGAL");
}

#include "objects/cabinet/C_KESSA_JT_SPROSSE.h"

#include "kessa_keys.h"

C_KESSA_JT_SPROSSE::C_KESSA_JT_SPROSSE() {
  m_lTypeId = TYPEID_JT_SPROSSE;
  SetTypeText("C_KESSA_JT_SPROSSE");
}

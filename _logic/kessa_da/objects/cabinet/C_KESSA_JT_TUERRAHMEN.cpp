#include "objects/cabinet/C_KESSA_JT_TUERRAHMEN.h"

#include "kessa_keys.h"

C_KESSA_JT_TUERRAHMEN::C_KESSA_JT_TUERRAHMEN() {
  m_lTypeId = TYPEID_JT_TUERRAHMEN;
  SetTypeText("C_KESSA_JT_TUERRAHMEN");
  AddKey(TYPEID_JT_TUERRAHMEN);
}

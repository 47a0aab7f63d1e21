#include "objects/cabinet/C_KESSA_SCHRANK.h"

#include "kessa_keys.h"

C_KESSA_SCHRANK::C_KESSA_SCHRANK() {
  m_lTypeId = TYPEID_SCHRANK;
  SetTypeText("C_KESSA_SCHRANK");
}

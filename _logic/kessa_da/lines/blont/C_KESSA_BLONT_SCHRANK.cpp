#include "lines/blont/C_KESSA_BLONT_SCHRANK.h"

#include "kessa_keys.h"

C_KESSA_BLONT_SCHRANK::C_KESSA_BLONT_SCHRANK() {
  m_lTypeId = TYPEID_BLONT_SCHRANK;
  SetTypeText("C_KESSA_BLONT_SCHRANK");
  AddKey(TYPEID_BLONT_SCHRANK);
}

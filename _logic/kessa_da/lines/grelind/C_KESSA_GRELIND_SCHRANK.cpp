#include "lines/grelind/C_KESSA_GRELIND_SCHRANK.h"

#include "kessa_keys.h"

C_KESSA_GRELIND_SCHRANK::C_KESSA_GRELIND_SCHRANK() {
  m_lTypeId = TYPEID_GRELIND_SCHRANK;
  SetTypeText("C_KESSA_GRELIND_SCHRANK");
}

#include "lines/grelind/C_KESSA_GRELIND_BETT.h"

#include "kessa_keys.h"

C_KESSA_GRELIND_BETT::C_KESSA_GRELIND_BETT() {
  m_lTypeId = TYPEID_GRELIND_BETT;
  SetTypeText("C_KESSA_GRELIND_BETT");
  AddKey(TYPEID_GRELIND_BETT);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

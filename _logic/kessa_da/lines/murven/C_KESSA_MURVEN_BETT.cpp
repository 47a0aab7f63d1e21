#include "lines/murven/C_KESSA_MURVEN_BETT.h"

#include "kessa_keys.h"

C_KESSA_MURVEN_BETT::C_KESSA_MURVEN_BETT() {
  m_lTypeId = TYPEID_MURVEN_BETT;
  SetTypeText("C_KESSA_MURVEN_BETT");
  AddKey(TYPEID_MURVEN_BETT);
}

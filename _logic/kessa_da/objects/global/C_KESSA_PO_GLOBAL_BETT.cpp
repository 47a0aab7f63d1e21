#include "objects/global/C_KESSA_PO_GLOBAL_BETT.h"

#include "kessa_keys.h"

C_KESSA_PO_GLOBAL_BETT::C_KESSA_PO_GLOBAL_BETT() {
  m_lTypeId = TYPEID_PO_GLOBAL_BETT;
  SetTypeText("C_KESSA_PO_GLOBAL_BETT");
  AddKey(TYPEID_PO_GLOBAL_BETT);
}

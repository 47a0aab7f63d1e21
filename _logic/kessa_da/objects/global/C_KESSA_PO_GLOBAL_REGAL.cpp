#include "objects/global/C_KESSA_PO_GLOBAL_REGAL.h"

#include "kessa_keys.h"

C_KESSA_PO_GLOBAL_REGAL::C_KESSA_PO_GLOBAL_REGAL() {
  m_lTypeId = TYPEID_PO_GLOBAL_REGAL;
  SetTypeText("C_KESSA_PO_GLOBAL_REGAL");
  AddKey(TYPEID_PO_GLOBAL_REGAL);
}

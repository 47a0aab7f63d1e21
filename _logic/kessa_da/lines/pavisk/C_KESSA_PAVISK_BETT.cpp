#include "lines/pavisk/C_KESSA_PAVISK_BETT.h"

#include "kessa_keys.h"

C_KESSA_PAVISK_BETT::C_KESSA_PAVISK_BETT() {
  m_lTypeId = TYPEID_PAVISK_BETT;
  SetTypeText("C_KESSA_PAVISK_BETT");
  AddKey(TYPEID_PAVISK_BETT);
}

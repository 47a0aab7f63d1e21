#include "lines/pavisk/C_KESSA_PAVISK_REGAL.h"

#include "kessa_keys.h"

C_KESSA_PAVISK_REGAL::C_KESSA_PAVISK_REGAL() {
  m_lTypeId = TYPEID_PAVISK_REGAL;
  SetTypeText("C_KESSA_PAVISK_REGAL");
  AddKey(TYPEID_PAVISK_REGAL);
}

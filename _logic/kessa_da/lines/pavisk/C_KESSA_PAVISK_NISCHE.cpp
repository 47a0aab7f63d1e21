#include "lines/pavisk/C_KESSA_PAVISK_NISCHE.h"

#include "kessa_keys.h"

C_KESSA_PAVISK_NISCHE::C_KESSA_PAVISK_NISCHE() {
  m_lTypeId = TYPEID_PAVISK_NISCHE;
  SetTypeText("C_KESSA_PAVISK_NISCHE");
  AddKey(TYPEID_PAVISK_NISCHE);
}

#include "lines/solt/C_KESSA_SOLT_DREHER.h"

#include "kessa_keys.h"

C_KESSA_SOLT_DREHER::C_KESSA_SOLT_DREHER() {
  m_lTypeId = TYPEID_SOLT_DREHER;
  SetTypeText("C_KESSA_SOLT_DREHER");
}

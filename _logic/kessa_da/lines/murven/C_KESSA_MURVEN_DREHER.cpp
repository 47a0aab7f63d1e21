#include "lines/murven/C_KESSA_MURVEN_DREHER.h"

#include "kessa_keys.h"

C_KESSA_MURVEN_DREHER::C_KESSA_MURVEN_DREHER() {
  m_lTypeId = TYPEID_MURVEN_DREHER;
  SetTypeText("C_KESSA_MURVEN_DREHER");
}

#include "lines/ke3w/C_KESSA_KE3W_DREHER.h"

#include "kessa_keys.h"

C_KESSA_KE3W_DREHER::C_KESSA_KE3W_DREHER() {
  m_lTypeId = TYPEID_KE3W_DREHER;
  SetTypeText("C_KESSA_KE3W_DREHER");
}

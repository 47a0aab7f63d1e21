#include "lines/ke3w/C_KESSA_KE3W_SCHWEBER.h"

#include "kessa_keys.h"

C_KESSA_KE3W_SCHWEBER::C_KESSA_KE3W_SCHWEBER() {
  m_lTypeId = TYPEID_KE3W_SCHWEBER;
  SetTypeText("C_KESSA_KE3W_SCHWEBER");
}

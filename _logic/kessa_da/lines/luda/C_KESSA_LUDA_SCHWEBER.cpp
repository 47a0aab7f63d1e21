#include "lines/luda/C_KESSA_LUDA_SCHWEBER.h"

#include "kessa_keys.h"

C_KESSA_LUDA_SCHWEBER::C_KESSA_LUDA_SCHWEBER() {
  m_lTypeId = TYPEID_LUDA_SCHWEBER;
  SetTypeText("C_KESSA_LUDA_SCHWEBER");
}

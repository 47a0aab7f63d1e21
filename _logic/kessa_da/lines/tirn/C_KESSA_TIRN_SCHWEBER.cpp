#include "lines/tirn/C_KESSA_TIRN_SCHWEBER.h"

#include "kessa_keys.h"

C_KESSA_TIRN_SCHWEBER::C_KESSA_TIRN_SCHWEBER() {
  m_lTypeId = TYPEID_TIRN_SCHWEBER;
  SetTypeText("C_KESSA_TIRN_SCHWEBER");
}

#include "lines/qolb/C_KESSA_QOLB_SCHWEBER.h"

#include "kessa_keys.h"

C_KESSA_QOLB_SCHWEBER::C_KESSA_QOLB_SCHWEBER() {
  m_lTypeId = TYPEID_QOLB_SCHWEBER;
  SetTypeText("C_KESSA_QOLB_SCHWEBER");
}

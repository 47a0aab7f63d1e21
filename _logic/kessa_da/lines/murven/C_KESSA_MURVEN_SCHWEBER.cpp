#include "lines/murven/C_KESSA_MURVEN_SCHWEBER.h"

#include "kessa_keys.h"

C_KESSA_MURVEN_SCHWEBER::C_KESSA_MURVEN_SCHWEBER() {
  m_lTypeId = TYPEID_MURVEN_SCHWEBER;
  SetTypeText("C_KESSA_MURVEN_SCHWEBER");
}

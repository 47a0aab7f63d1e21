#include "lines/murven/C_KESSA_MURVEN_SPIEGEL.h"

#include "kessa_keys.h"

C_KESSA_MURVEN_SPIEGEL::C_KESSA_MURVEN_SPIEGEL() {
  m_lTypeId = TYPEID_MURVEN_SPIEGEL;
  SetTypeText("C_KESSA_MURVEN_SPIEGEL");
}

#include "objects/addon/C_KESSA_SPIEGEL.h"

#include "kessa_keys.h"

C_KESSA_SPIEGEL::C_KESSA_SPIEGEL() {
  m_lTypeId = TYPEID_SPIEGEL;
  SetTypeText("C_KESSA_SPIEGEL");
}

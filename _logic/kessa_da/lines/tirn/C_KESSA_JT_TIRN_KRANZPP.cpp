#include "lines/tirn/C_KESSA_JT_TIRN_KRANZPP.h"

#include "kessa_keys.h"

C_KESSA_JT_TIRN_KRANZPP::C_KESSA_JT_TIRN_KRANZPP() {
  m_lTypeId = TYPEID_JT_TIRN_KRANZPP;
  SetTypeText("C_KESSA_JT_TIRN_KRANZPP");
}

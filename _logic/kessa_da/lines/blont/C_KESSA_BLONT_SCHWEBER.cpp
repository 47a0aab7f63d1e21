#include "lines/blont/C_KESSA_BLONT_SCHWEBER.h"

#include "kessa_keys.h"

C_KESSA_BLONT_SCHWEBER::C_KESSA_BLONT_SCHWEBER() {
  m_lTypeId = TYPEID_BLONT_SCHWEBER;
  SetTypeText("C_KESSA_BLONT_SCHWEBER");
}

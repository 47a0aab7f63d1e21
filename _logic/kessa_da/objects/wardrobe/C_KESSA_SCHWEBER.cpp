#include "objects/wardrobe/C_KESSA_SCHWEBER.h"

#include "kessa_keys.h"

C_KESSA_SCHWEBER::C_KESSA_SCHWEBER() {
  m_lTypeId = TYPEID_SCHWEBER;
  SetTypeText("C_KESSA_SCHWEBER");
}

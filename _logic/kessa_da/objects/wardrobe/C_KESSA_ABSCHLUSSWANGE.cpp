#include "objects/wardrobe/C_KESSA_ABSCHLUSSWANGE.h"

#include "kessa_keys.h"

C_KESSA_ABSCHLUSSWANGE::C_KESSA_ABSCHLUSSWANGE() {
  m_lTypeId = TYPEID_ABSCHLUSSWANGE;
  SetTypeText("C_KESSA_ABSCHLUSSWANGE");
}

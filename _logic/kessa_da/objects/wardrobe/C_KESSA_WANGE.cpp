#include "objects/wardrobe/C_KESSA_WANGE.h"

#include "kessa_keys.h"

C_KESSA_WANGE::C_KESSA_WANGE() {
  m_lTypeId = TYPEID_WANGE;
  SetTypeText("C_KESSA_WANGE");
}

#include "objects/wardrobe/C_KESSA_WANGENEINSATZ.h"

#include "kessa_keys.h"

C_KESSA_WANGENEINSATZ::C_KESSA_WANGENEINSATZ() {
  m_lTypeId = TYPEID_WANGENEINSATZ;
  SetTypeText("C_KESSA_WANGENEINSATZ");
}

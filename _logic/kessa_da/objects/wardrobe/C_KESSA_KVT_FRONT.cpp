#include "objects/wardrobe/C_KESSA_KVT_FRONT.h"

#include "kessa_keys.h"

C_KESSA_KVT_FRONT::C_KESSA_KVT_FRONT() {
  m_lTypeId = TYPEID_KVT_FRONT;
  SetTypeText("C_KESSA_KVT_FRONT");
  AddKey(TYPEID_KVT_FRONT);
}

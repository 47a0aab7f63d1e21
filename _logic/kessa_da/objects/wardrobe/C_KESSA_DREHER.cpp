#include "objects/wardrobe/C_KESSA_DREHER.h"

#include "kessa_keys.h"

C_KESSA_DREHER::C_KESSA_DREHER() {
  m_lTypeId = TYPEID_DREHER;
  SetTypeText("C_KESSA_DREHER");
}

#include "objects/wardrobe/C_KESSA_REGAL_KVT.h"

#include "kessa_keys.h"

C_KESSA_REGAL_KVT::C_KESSA_REGAL_KVT() {
  m_lTypeId = TYPEID_REGAL_KVT;
  SetTypeText("C_KESSA_REGAL_KVT");
}

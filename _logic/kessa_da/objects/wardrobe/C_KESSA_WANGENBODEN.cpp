#include "objects/wardrobe/C_KESSA_WANGENBODEN.h"

#include "kessa_keys.h"

C_KESSA_WANGENBODEN::C_KESSA_WANGENBODEN() {
  m_lTypeId = TYPEID_WANGENBODEN;
  SetTypeText("C_KESSA_WANGENBODEN");
}

#include "objects/wardrobe/C_KESSA_SK_KOMMODE.h"

#include "kessa_keys.h"

C_KESSA_SK_KOMMODE::C_KESSA_SK_KOMMODE() {
  m_lTypeId = TYPEID_SK_KOMMODE;
  SetTypeText("C_KESSA_SK_KOMMODE");
}

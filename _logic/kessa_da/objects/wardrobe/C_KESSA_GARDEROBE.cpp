#include "objects/wardrobe/C_KESSA_GARDEROBE.h"

#include "kessa_keys.h"

C_KESSA_GARDEROBE::C_KESSA_GARDEROBE() {
  m_lTypeId = TYPEID_GARDEROBE;
  SetTypeText("C_KESSA_GARDEROBE");
}

#include "objects/wardrobe/C_KESSA_SCHIENEN.h"

#include "kessa_keys.h"

C_KESSA_SCHIENEN::C_KESSA_SCHIENEN() {
  m_lTypeId = TYPEID_SCHIENEN;
  SetTypeText("C_KESSA_SCHIENEN");
}

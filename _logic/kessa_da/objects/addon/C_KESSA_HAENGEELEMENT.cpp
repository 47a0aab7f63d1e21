#include "objects/addon/C_KESSA_HAENGEELEMENT.h"

#include "kessa_keys.h"

C_KESSA_HAENGEELEMENT::C_KESSA_HAENGEELEMENT() {
  m_lTypeId = TYPEID_HAENGEELEMENT;
  SetTypeText("C_KESSA_HAENGEELEMENT");
}

#include "objects/cabinet/C_KESSA_JT_KRANZ.h"

#include "kessa_keys.h"

C_KESSA_JT_KRANZ::C_KESSA_JT_KRANZ() {
  m_lTypeId = TYPEID_JT_KRANZ;
  SetTypeText("C_KESSA_JT_KRANZ");
}

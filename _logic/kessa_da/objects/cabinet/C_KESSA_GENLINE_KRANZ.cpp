#include "objects/cabinet/C_KESSA_GENLINE_KRANZ.h"

#include "kessa_keys.h"

C_KESSA_GENLINE_KRANZ::C_KESSA_GENLINE_KRANZ() {
  m_lTypeId = TYPEID_GENLINE_KRANZ;
  SetTypeText("KESSA_GENLINE_KRANZ");
}

#include "objects/cabinet/C_KESSA_SCH_SCHUBKASTEN.h"

#include "kessa_keys.h"

C_KESSA_SCH_SCHUBKASTEN::C_KESSA_SCH_SCHUBKASTEN() {
  m_lTypeId = TYPEID_SCH_SCHUBKASTEN;
  SetTypeText("C_KESSA_SCH_SCHUBKASTEN");
}

#include "objects/cabinet/C_KESSA_JT_TUERFELD.h"

#include "kessa_keys.h"

C_KESSA_JT_TUERFELD::C_KESSA_JT_TUERFELD() {
  m_lTypeId = TYPEID_JT_TUERFELD;
  SetTypeText("C_KESSA_JT_TUERFELD");
}

#include "objects/cabinet/C_KESSA_JT_LAMPEN_SCHIENE.h"

#include "kessa_keys.h"

C_KESSA_JT_LAMPEN_SCHIENE::C_KESSA_JT_LAMPEN_SCHIENE() {
  m_lTypeId = TYPEID_JT_LAMPEN_SCHIENE;
  SetTypeText("C_KESSA_JT_LAMPEN_SCHIENE");
}

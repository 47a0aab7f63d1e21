#include "lines/tirn/C_KESSA_BEIMOEBEL_TIRN.h"

#include "kessa_keys.h"

C_KESSA_BEIMOEBEL_TIRN::C_KESSA_BEIMOEBEL_TIRN() {
  m_lTypeId = TYPEID_BEIMOEBEL_TIRN;
  SetTypeText("C_KESSA_BEIMOEBEL_TIRN");
}

#include "lines/tirn/C_KESSA_TIRN_FRONT_DT.h"

#include "kessa_keys.h"

C_KESSA_TIRN_FRONT_DT::C_KESSA_TIRN_FRONT_DT() {
  m_lTypeId = TYPEID_TIRN_FRONT_DT;
  SetTypeText("C_KESSA_TIRN_FRONT_DT");
  AddKey(TYPEID_TIRN_FRONT_DT);
}

#include "lines/murven/C_KESSA_MURVEN_GA_REGAL.h"

#include "kessa_keys.h"

C_KESSA_MURVEN_GA_REGAL::C_KESSA_MURVEN_GA_REGAL() {
  m_lTypeId = TYPEID_MURVEN_GA_REGAL;
  SetTypeText("C_KESSA_MURVEN_GA_REGAL");
}

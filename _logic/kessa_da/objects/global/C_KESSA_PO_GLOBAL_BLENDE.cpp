#include "objects/global/C_KESSA_PO_GLOBAL_BLENDE.h"

#include "kessa_keys.h"

C_KESSA_PO_GLOBAL_BLENDE::C_KESSA_PO_GLOBAL_BLENDE() {
  m_lTypeId = TYPEID_PO_GLOBAL_BLENDE;
  SetTypeText("C_KESSA_PO_GLOBAL_BLENDE");
}

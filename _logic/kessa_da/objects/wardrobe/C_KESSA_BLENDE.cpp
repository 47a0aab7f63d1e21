#include "objects/wardrobe/C_KESSA_BLENDE.h"

#include "kessa_keys.h"

C_KESSA_BLENDE::C_KESSA_BLENDE() {
  m_lTypeId = TYPEID_BLENDE;
  SetTypeText("C_KESSA_BLENDE");
}

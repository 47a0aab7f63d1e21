#include "lines/blont/C_KESSA_BLONT_SCHRANK.h"

#include "kessa_keys.h"
#include "lines/blont/BlontDrop.h"

C_KESSA_BLONT_SCHRANK::C_KESSA_BLONT_SCHRANK() {
  m_lTypeId = TYPEID_BLONT_SCHRANK;
  SetTypeText("C_KESSA_BLONT_SCHRANK");
  AddKey(TYPEID_BLONT_SCHRANK);
}

bool C_KESSA_BLONT_SCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  return BlontSetAlignByDrop(*this, BlontDropped::kCabinet, mode, matrix);
}

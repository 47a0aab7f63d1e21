#include "lines/blont/C_KESSA_BLONT_SCHWEBER.h"

#include "kessa_keys.h"
#include "lines/blont/BlontDrop.h"

C_KESSA_BLONT_SCHWEBER::C_KESSA_BLONT_SCHWEBER() {
  m_lTypeId = TYPEID_BLONT_SCHWEBER;
  SetTypeText("C_KESSA_BLONT_SCHWEBER");
}

bool C_KESSA_BLONT_SCHWEBER::SetAlignByDrop(long mode, double matrix[4][4]) {
  return BlontSetAlignByDrop(*this, BlontDropped::kWardrobe, mode, matrix);
}

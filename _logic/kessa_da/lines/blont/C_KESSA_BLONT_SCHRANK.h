#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Hinged-door cabinet of line BLONT; carries its type id as a key. SetAlignByDrop (outside the error frame: the host
// catches what escapes) lets the host place the cabinet and keeps the spacing strip beside a BLONT sliding-door
// wardrobe (BlontDrop).
class C_KESSA_BLONT_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BLONT_SCHRANK();
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// Sliding-door wardrobe of line BLONT. SetAlignByDrop (outside the error frame: the host catches what escapes) lets
// the host place the wardrobe and keeps the spacing strip beside a BLONT cabinet, or beside any object where a form
// type asks for it (BlontDrop).
class C_KESSA_BLONT_SCHWEBER : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_BLONT_SCHWEBER();
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

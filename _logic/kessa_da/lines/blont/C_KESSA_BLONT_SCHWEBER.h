#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// Sliding-door wardrobe of line BLONT. Run takes the common master pass only (none of the KVT wardrobe steps): the
// finishes of its property rows with the article's overrides, body, frame surround and decor strip, the lighting
// request, article and model number with handle strip and price check, the spacing strips, the outer objects, the
// custom-make and damper surcharges and the outline; then its children (the front controller among them) evaluate.
// SetAlignByDrop (outside the error frame: the host catches what escapes) lets the host place the wardrobe and keeps
// the spacing strip beside a BLONT cabinet, or beside any object where a form type asks for it (BlontDrop).
class C_KESSA_BLONT_SCHWEBER : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_BLONT_SCHWEBER();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

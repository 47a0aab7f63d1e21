#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_WANGENEINSATZ: an insert between two side uprights. Each run resolves its finish where it needs one,
// offers the hole rasters unless it only takes a board's place, marks a raised insert with exactly one side
// without upright ("8" left, "7" right), takes its type code as article part for a non-standard width (at most
// four characters), and writes its complete article number (accessory model without finish) and its body.
class C_KESSA_WANGENEINSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_WANGENEINSATZ();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

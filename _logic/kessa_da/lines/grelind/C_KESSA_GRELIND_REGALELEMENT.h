#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Shelf element of line GRELIND.
// SetAlignByDrop, inside the error frame: beside the add-on piece it is dropped on, else the host's default drop.
class C_KESSA_GRELIND_REGALELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_GRELIND_REGALELEMENT();
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

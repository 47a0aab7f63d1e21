#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Panel of line GRELIND; carries its type id as a key.
// SetAlignByDrop, inside the error frame: beside the add-on bed it is dropped on, else the host's default drop.
class C_KESSA_GRELIND_BEIMOEBEL_PANEEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_GRELIND_BEIMOEBEL_PANEEL();
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

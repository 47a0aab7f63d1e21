#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on piece of line GRELIND; carries its type id as a key.
// SetAlignByDrop, inside the error frame: into a shelf element, the wall-hung articles onto the wall, else the
// host's default drop.
class C_KESSA_GRELIND_BEIMOEBEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_GRELIND_BEIMOEBEL();
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Top unit of line GRELIND; carries its type id as a key.
// SetAlignByDrop, inside the error frame: the wall-hung top unit onto the wall first, then onto the add-on piece it
// is dropped on, else the host's default drop.
class C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ();
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// TV top unit of line KE3W. SetAlignByDrop places it on a KE3W add-on cabinet under the drop point, else by the host's
// default drop.
class C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ();
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

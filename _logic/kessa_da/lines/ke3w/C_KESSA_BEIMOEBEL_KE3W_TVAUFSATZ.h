#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// TV top unit of line KE3W. Its Run evaluates the unit with its front surface, handle material, model number (by the
// handle in the program "KE3W") and outline. SetAlignByDrop places it on a KE3W add-on cabinet under the drop point,
// else by the host's default drop.
class C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

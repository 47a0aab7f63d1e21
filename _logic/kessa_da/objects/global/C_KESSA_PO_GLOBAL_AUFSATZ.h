#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL.h"

// C_KESSA_PO_GLOBAL_AUFSATZ: the cross-line top unit. Its Run is the plain cross-line master evaluation; its drop is
// the host's default drop of a master.
class C_KESSA_PO_GLOBAL_AUFSATZ : public C_KESSA_MASTERPO_GLOBAL {
 public:
  C_KESSA_PO_GLOBAL_AUFSATZ();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

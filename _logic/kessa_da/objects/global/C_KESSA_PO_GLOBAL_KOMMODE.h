#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL.h"

// C_KESSA_PO_GLOBAL_KOMMODE: the cross-line chest. Its Run is the cross-line master evaluation with the chest's
// steps: an optional foot (finish 717) raises it above its maximum height and brings a foot article line, it takes
// the bed side from the first neighbour below that carries one, and its article gets the pair evaluation. Its drop
// follows the program's align table.
class C_KESSA_PO_GLOBAL_KOMMODE : public C_KESSA_MASTERPO_GLOBAL {
 public:
  C_KESSA_PO_GLOBAL_KOMMODE();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL.h"

// C_KESSA_PO_GLOBAL_REGAL: the cross-line shelf. Its Run is the plain cross-line master evaluation followed by the
// pair evaluation of its article; its drop is the host's default drop of a master. A member of the hinged-door family.
class C_KESSA_PO_GLOBAL_REGAL : public C_KESSA_MASTERPO_GLOBAL {
 public:
  C_KESSA_PO_GLOBAL_REGAL();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

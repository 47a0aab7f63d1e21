#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL_GA.h"

// Cross-line built-in shelf element of a base-and-attachment (GA) row: runs the hinged-door unit's procedure with its
// own side thicknesses (falling back to the unit's), twice the outer side in 10560 and an explanatory text, and
// without side children, crown-line limit, front-shortening check and outline. While it sits in the host's drop-in
// buffer its shift values stay as they were. Its drop attaches it to a hinged-door unit of the row.
class C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA : public C_KESSA_MASTERPO_GLOBAL_GA {
 public:
  C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: the end panel at the outer side of a cabinet; carries its type id as a key. It hangs under a
// cabinet side, whose graphic name (1001) says left ("seite_li") or right ("seite_re"). A catalogue depth (4001003)
// above 436 draws a full-depth panel, standing out sideways by the program's side offset; a shallower one draws a
// thin side graphic as deep as the cabinet, on cabinets without a cabinet form type. It orders nothing and prints as
// the host base does.
class C_KESSA_EIGENSCH_ABSCHLUSSWANGE : public C_KESSA_JT {
 public:
  C_KESSA_EIGENSCH_ABSCHLUSSWANGE();
  void Run() override;
};

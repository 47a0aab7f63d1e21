#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GLOBAL_GA.h"

// Cross-line hinged-door base-and-attachment (GA) wardrobe: feeds the host's row its side thicknesses, becomes the
// base of the row beside a built-in shelf element, finds its article by size, role and hinge side, builds its sides,
// body and crown, limits crown lines that end on cabinet form types "1" and "2", refuses a custom front shortening
// where the front finish forbids it and sets its outline. Its drop attaches it to the hit unit as a row element.
class C_KESSA_PO_GLOBAL_DREHTUERSCHRANK_GA : public C_KESSA_MASTERPO_GLOBAL_GA {
 public:
  C_KESSA_PO_GLOBAL_DREHTUERSCHRANK_GA();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Sliding-door wardrobe of line MURVEN. Run turns the finishes of the program's property rows into the front and
// handle features, the body, the crown frame surround with its order line, the outer objects, the model and article
// numbers chosen by the program's search types, the complete article number, the distance strips towards
// cabinet-system wardrobes and the interior lighting; red box "9" when no model number is found. A part the host
// gives no child for ends the evaluation (the surround's order line is only left out). SetAlignByDrop lets the host
// place the wardrobe and corrects the place beside a cabinet-system wardrobe.
class C_KESSA_MURVEN_SCHWEBER : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_MURVEN_SCHWEBER();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Hinged-door wardrobe of line MURVEN. Run (outside the error frame: the host catches what escapes) turns the
// finishes of the program's property rows into the front and handle features, an optional front override, the body,
// the crown frame surround with its body and order line, the outer objects, the model number chosen by the program's
// search type, the complete article number and the crown passe-partout as generated line; red box "9" when the model
// or the article number is missing. A part the host gives no child for ends the evaluation (the surround's order line
// is only left out). The host places the wardrobe on a drop.
class C_KESSA_MURVEN_DREHER : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_MURVEN_DREHER();
  void Run() override;
};

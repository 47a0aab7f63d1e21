#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on shelf element of line MURVEN, the line configurator pass in its plainest form. Run (in the error frame):
// master evaluation and article take-over, finish keys of the article, the option flag, the finishes of body, front,
// handle and back panel, the handle material, the body named by the construction type (else the article number), the
// model number by the model tag ("DUVA", "K3W2"), the article number by the article tag ("K3W2": with the back
// panel's surface family), the base model number feature, the complete article number, the outline and the children.
class C_KESSA_BEIMOEBEL_MURVEN_REGALELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_MURVEN_REGALELEMENT();
  void Run() override;
};

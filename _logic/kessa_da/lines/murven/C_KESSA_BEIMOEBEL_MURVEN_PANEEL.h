#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Panel of line MURVEN, placed by the host's default drop. Run (in the error frame): master evaluation and article
// take-over, finish keys of the article, the option flag, the finishes of body, front and handle (the handle
// defaulting to the front's key), the handle material, the body named by the construction type (else the article
// number), the model number from the body finish under "DUVA", the base model number feature (the inserts inside
// take it), the complete article number with the own article number, the outline and the children.
class C_KESSA_BEIMOEBEL_MURVEN_PANEEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_MURVEN_PANEEL();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed side element of line MURVEN: the line configurator pass with the bed rows body and upholstery. Run (in the
// error frame): master evaluation and article take-over, finish keys of the article, the body named by the
// construction type (else the article number), the model number from the body finish ("DUVA": twice, "K3W2": three
// times), the article number from the article and the upholstery ("DUVA", "K3W2"), the base model number feature,
// the complete article number, the outline and the children. SetAlignByDrop: the align table, else the default drop.
class C_KESSA_BEIMOEBEL_MURVEN_BETTSEITE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_MURVEN_BETTSEITE();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// TV top unit of line MURVEN. Run (in the error frame): master evaluation and article take-over, the body finish,
// finish keys of the article, the master evaluation once more, the model number from the body finish under "DUVA",
// the base model number feature, the complete article number with the own article number, the body named by the
// construction type (else the article number), the outline and the children. SetAlignByDrop: onto the add-on cabinet
// under the drop point that takes TV units, else the default master drop.
class C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed bench of line VURM. Its Run resolves the finishes 511 and 513 before the master evaluation, then writes the
// model and complete article numbers, the body named by the whole article number, the pick cuboid and key 4001197
// and, when the bench carries an extra article (string 4001197), that article's part and order position.
class C_KESSA_BEIMOEBEL_VURM_BETTBANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_VURM_BETTBANK();
  void Run() override;
};

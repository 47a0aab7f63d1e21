#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Niche unit of line PAVISK with one finish. Run, inside the error frame: body, model number by its finish, article
// number from its own name, marker "9" without model number, complete article number.
class C_KESSA_PAVISK_NISCHE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_PAVISK_NISCHE();
  void Run() override;
};

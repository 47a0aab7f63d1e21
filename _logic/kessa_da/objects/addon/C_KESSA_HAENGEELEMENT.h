#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_HAENGEELEMENT: the line-independent hanging element. Run, inside the error frame: the shared master
// evaluation, the body finish (where the program chooses it) and the handle finish, a body named after the article
// number, the model number from "-q-modellnr" and the complete article number, then the children. It writes no red
// box and no marker; the host's default drop places it.
class C_KESSA_HAENGEELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_HAENGEELEMENT();
  void Run() override;
};

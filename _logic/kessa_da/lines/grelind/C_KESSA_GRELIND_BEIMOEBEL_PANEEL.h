#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Panel of line GRELIND; carries its type id as a key.
class C_KESSA_GRELIND_BEIMOEBEL_PANEEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_GRELIND_BEIMOEBEL_PANEEL();
};

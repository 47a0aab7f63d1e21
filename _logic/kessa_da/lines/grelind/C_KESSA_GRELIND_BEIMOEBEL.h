#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on piece of line GRELIND; carries its type id as a key.
class C_KESSA_GRELIND_BEIMOEBEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_GRELIND_BEIMOEBEL();
};

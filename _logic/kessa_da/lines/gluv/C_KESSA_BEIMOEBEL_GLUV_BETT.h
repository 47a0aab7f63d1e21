#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line GLUV; carries its type id as a key.
class C_KESSA_BEIMOEBEL_GLUV_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_GLUV_BETT();
};

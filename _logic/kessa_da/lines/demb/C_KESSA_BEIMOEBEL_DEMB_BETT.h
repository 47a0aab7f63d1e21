#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line DEMB; carries its type id as a key.
class C_KESSA_BEIMOEBEL_DEMB_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_DEMB_BETT();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// TV panel of line DEMB.
class C_KESSA_BEIMOEBEL_DEMB_TVPANEEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_DEMB_TVPANEEL();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on shelf of line BLONT.
class C_KESSA_BLONT_BEIMOEBEL_REGAL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BLONT_BEIMOEBEL_REGAL();
};

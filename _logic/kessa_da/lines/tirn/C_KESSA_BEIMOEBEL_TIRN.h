#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on piece of line TIRN (context menu).
class C_KESSA_BEIMOEBEL_TIRN : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_TIRN();
};

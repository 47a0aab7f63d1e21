#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Wall board of line KE3W.
class C_KESSA_BEIMOEBEL_KE3W_WANDBOARD : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KE3W_WANDBOARD();
};

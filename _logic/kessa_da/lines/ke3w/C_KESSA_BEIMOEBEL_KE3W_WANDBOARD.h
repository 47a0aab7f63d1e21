#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Wall board of line KE3W. Its Run is the TV top unit's evaluation without the outline, its model number always with
// the handle; it keeps the host's default drop.
class C_KESSA_BEIMOEBEL_KE3W_WANDBOARD : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KE3W_WANDBOARD();
  void Run() override;
};

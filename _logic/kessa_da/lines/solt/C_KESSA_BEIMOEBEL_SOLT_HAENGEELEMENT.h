#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Hanging element of line SOLT. Its Run writes the finish keys of carcass, front and handle, the body, and the model
// and complete article numbers from carcass and front; it keeps the host's default drop.
class C_KESSA_BEIMOEBEL_SOLT_HAENGEELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_SOLT_HAENGEELEMENT();
  void Run() override;
};

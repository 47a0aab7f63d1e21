#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Lamp rail: places the lamp containers of the crown by the cabinet's crown type. Its Run runs inside the error frame.
class C_KESSA_JT_LAMPEN_SCHIENE : public C_KESSA_JT {
 public:
  C_KESSA_JT_LAMPEN_SCHIENE();
  void Run() override;
};

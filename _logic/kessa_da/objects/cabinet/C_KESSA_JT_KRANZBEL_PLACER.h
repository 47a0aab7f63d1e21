#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Crown lighting placer: places the lighting containers of the crown by the cabinet's crown type. Its Run runs inside
// the error frame.
class C_KESSA_JT_KRANZBEL_PLACER : public C_KESSA_JT {
 public:
  C_KESSA_JT_KRANZBEL_PLACER();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Crown lighting placer (lighting container children).
class C_KESSA_JT_KRANZBEL_PLACER : public C_KESSA_JT {
 public:
  C_KESSA_JT_KRANZBEL_PLACER();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Lamp rail (lamp container children).
class C_KESSA_JT_LAMPEN_SCHIENE : public C_KESSA_JT {
 public:
  C_KESSA_JT_LAMPEN_SCHIENE();
};

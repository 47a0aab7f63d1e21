#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Crown generator of a cabinet row: crown pieces, returns, corner segments.
class C_KESSA_SCH_KRANZMAIN : public C_KESSA_JT {
 public:
  C_KESSA_SCH_KRANZMAIN();
};

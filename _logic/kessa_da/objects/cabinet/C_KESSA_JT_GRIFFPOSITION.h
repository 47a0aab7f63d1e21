#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_GRIFFPOSITION: the place of the handle on a cabinet door front. Each run sets the handle's height and
// length (a standard handle 896 above the floor, pulled down on a short door; a bar handle from the door's bottom
// edge with its own article), its long-bar and variant suffixes, whether it shows at all (optional handles, the
// double-door rule) and the mirror-door position correction.
class C_KESSA_JT_GRIFFPOSITION : public C_KESSA_JT {
 public:
  C_KESSA_JT_GRIFFPOSITION();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Glass-frame door of line GRELIND; carries its type id as a key. Run gives it its pick cuboids and the keys of its
// carcass, glass-frame and handle finishes; a door that takes part in the evaluation (every door, or with the
// program's transfer switch on only one marked by its long 4000258 = 1) refuses a shortened cabinet with a red box,
// gets its geometry, its model number from the glass-frame and handle finishes and its article number from the
// cabinet's assembly data, is booked, and is checked against a sloping ceiling.
class C_KESSA_JT_GRELIND_GLASRAHMENTUER : public C_KESSA_JT {
 public:
  C_KESSA_JT_GRELIND_GLASRAHMENTUER();
  void Run() override;
};

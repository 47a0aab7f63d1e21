#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_SPROSSE: a glazing bar of a framed door. It orders nothing; each run gives it geometry: the plain
// profile "bg_sprossenprofil", or under a sloped roof falling left (8) or right (2) four faces in "griff_alu" cut
// along the roof, moved by the profile's offset along the slope. Under a roof whose cut cannot be built (a pitch
// without a usable sine, a top edge that misses the roof) it keeps the plain profile; under any other low point, or
// when the roof misses its bottom line, it builds nothing.
class C_KESSA_JT_SPROSSE : public C_KESSA_JT {
 public:
  C_KESSA_JT_SPROSSE();
  void Run() override;
};

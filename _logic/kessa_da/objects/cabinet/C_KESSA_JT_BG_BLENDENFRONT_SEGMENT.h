#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_BG_BLENDENFRONT_SEGMENT: one segment of a panel front of an assembly (glass or decor). Each run picks
// its body by the front's material type and gives every textured part of the body a random texture shift, drawn
// once and kept with the part, so that neighbouring segments do not show the same grain; the parts' map origins
// follow the shift on every run.
class C_KESSA_JT_BG_BLENDENFRONT_SEGMENT : public C_KESSA_JT {
 public:
  C_KESSA_JT_BG_BLENDENFRONT_SEGMENT();
  void Run() override;
};

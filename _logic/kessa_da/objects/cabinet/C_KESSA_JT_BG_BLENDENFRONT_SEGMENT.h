#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Segment of a fascia front of an assembly (glass or decor body, texture offset).
class C_KESSA_JT_BG_BLENDENFRONT_SEGMENT : public C_KESSA_JT {
 public:
  C_KESSA_JT_BG_BLENDENFRONT_SEGMENT();
};

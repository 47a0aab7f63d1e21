#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_KVT_FRONT: one door leaf of a KVT wardrobe; carries its type id as a key so the wardrobe's fronts can be
// found. Its Run (inside the error frame) reads its master's front finishes, writes the mixed-front suffixes, the
// secondary front finish and the reference front height, makes its body named from its parent's graphic name, its
// size code and its finishes, lets the parent of a wide sliding front slide in the opening animation, and gives a
// hinged front its handle, its inside-mirror container and, below an "ES45" parent, the trailing plinth. A part the
// host refuses is left out and the run goes on.
class C_KESSA_KVT_FRONT : public C_KESSA_JT {
 public:
  C_KESSA_KVT_FRONT();
  void Run() override;
};

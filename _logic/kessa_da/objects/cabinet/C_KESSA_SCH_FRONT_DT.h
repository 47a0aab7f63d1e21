#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Hinged-door front of the cabinet system; carries its type id and the visibility-list key. Its Run (inside the
// error frame) works out the finish family, publishes the reference front height, records its initial height,
// prices mirror and glass fronts as custom makes, makes the shortening surcharges, takes its finish from the
// cabinet's front sequence, checks its width and builds its body.
class C_KESSA_SCH_FRONT_DT : public C_KESSA_JT {
 public:
  C_KESSA_SCH_FRONT_DT();
  void Run() override;
};

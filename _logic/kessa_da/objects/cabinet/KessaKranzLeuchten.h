#pragma once
// The containers of the crown lighting and of the lamp rail on a cabinet with a crown. Both twins place their
// containers by the cabinet's crown type (and construction type for a diagonal crown): one container in the middle,
// or three at the quarter points of a diagonal "ES_DIA" crown. The lighting placer needs the crown finish
// "kranz_1" and lays 397 mm lighting containers in the crown; the lamp rail lays 50 mm lamp containers, inside the
// crown with that finish and on the top otherwise.

#include "frame/KessaErrorFrame.h"

class C_KESSA_JT;

struct KessaKranzLeuchtenKind {
  KessaFrameSite frame;
  bool lampRail = false;
};

// The whole evaluation of the placer or the lamp rail, inside the error frame of its kind.
void RunKessaKranzLeuchten(C_KESSA_JT* placer, const KessaKranzLeuchtenKind& kind);

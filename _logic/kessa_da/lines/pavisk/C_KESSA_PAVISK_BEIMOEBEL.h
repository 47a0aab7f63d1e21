#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on piece of line PAVISK: a carcass body on an optional foot, described by six finishes (carcass, front,
// accent, front type, handle, foot). Run, inside the error frame, decides whether the piece stands on the floor (a
// piece above it holds the foot finish "ohne" locally and so loses its foot in the next pass), sizes the piece from
// its carcass and foot heights, draws the body and the foot, finds model and article numbers in the program's query
// tables by its search types, flags forbidden colour-glass fronts and articles without a plausible price, moves the
// texture origins of the body's texture parts and evaluates the pair articles.
class C_KESSA_PAVISK_BEIMOEBEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_PAVISK_BEIMOEBEL();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// C_KESSA_DREHER: the hinged-door wardrobe of the KVT family. Its Run (inside the error frame) runs the family's
// base evaluation, keys its finishes, checks two finish combinations, sets its handle material and contact box, and
// builds what its neighbours need: at a corner the corner panels beside a sliding-door wardrobe, in a row the
// distance, rear and filler strips and the side panel; then its body, outline box, the crown frame surround of
// program "HUZI" and the custom-make surcharges, and runs its children. It stops where the host gives no part.
// Its drop lets the host's base-and-attachment placement put it beside the hit object and corrects the position for
// the placement types around it (without the error frame).
class C_KESSA_DREHER : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_DREHER();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

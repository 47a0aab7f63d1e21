#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// C_KESSA_SCHWEBER: the sliding-door wardrobe of the KVT family. Its Run (inside the error frame) runs the
// family's base evaluation, keys its finishes, lays its contact box, body and side panel, writes the surcharge-shelf
// code, its outline box (wider than the hinged-door wardrobe's for a frame surround or side fascia; marker "34" for
// both), the crown frame surround of program "HUZI", checks the front picture and the room height, adds the
// over-height note, makes the row strips at a row placement ("K") and the custom-make surcharges, and runs its
// children. The rear-strip requests it made in an earlier run are dropped at the start of each run. It stops where
// the host gives no part. Its drop corrects the host's base-and-attachment placement (without the error frame).
class C_KESSA_SCHWEBER : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_SCHWEBER();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

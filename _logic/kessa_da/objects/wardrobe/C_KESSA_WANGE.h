#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_WANGE: a side upright of a shelf planning, between whose pairs the user plans shelf boards and inserts.
// Each run resolves its finish and model number, marks it "6" when no board or insert touches either side, cuts
// its height where the roof meets its probes 160 behind the front, hands the shelf planning its stop attribute,
// marks it "11" when its top is above the room height, and gives it a body and a container for its lighting. A
// drop goes to the shelf planning's upright placement; grips resize it.
class C_KESSA_WANGE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_WANGE();
  void Run() override;
  bool SetAction(long code, bool flag) override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

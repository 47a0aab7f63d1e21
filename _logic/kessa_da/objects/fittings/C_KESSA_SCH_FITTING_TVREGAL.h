#pragma once
#include "frame/bases/C_KESSA_JT.h"

// TV shelf insert of the cabinet system; it counts among the surcharge shelves of its topmost object while it is
// in the plan.
class C_KESSA_SCH_FITTING_TVREGAL : public C_KESSA_JT {
 public:
  C_KESSA_SCH_FITTING_TVREGAL();
  // Takes the insert out of its topmost object's surcharge-shelf count (KessaShelfCount.h).
  ~C_KESSA_SCH_FITTING_TVREGAL() override;
  // The reduced evaluation of a fitting insert: count, shortening, flip, article number, body, order position,
  // contact polygon, alignment on a TV shelf below and the TV holder.
  void Run() override;
};

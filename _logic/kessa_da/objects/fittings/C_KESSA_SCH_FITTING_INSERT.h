#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Interior fitting insert of the cabinet system; carries its type id as a key. It counts among the surcharge
// shelves of its topmost object while it is in the plan.
class C_KESSA_SCH_FITTING_INSERT : public C_KESSA_JT {
 public:
  C_KESSA_SCH_FITTING_INSERT();
  // Takes the insert out of its topmost object's surcharge-shelf count (KessaShelfCount.h).
  ~C_KESSA_SCH_FITTING_INSERT() override;
  // Locks, orientation, flip, article number and body, then its transfer parts, order position, contact polygon,
  // alignment on a division and the clothes rails it replaces.
  void Run() override;
};

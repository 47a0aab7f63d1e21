#pragma once
#include "frame/bases/C_KESSA_MASTERPO_KVT.h"

// Sliding-door wardrobe of line QOLB. Its Run, inside the error frame, works out the finishes (with the preferred
// combination's fixed finishes), the body, the crown frame surround with its surcharge helper, the preferred or the
// standard complete article number with the fronts or line fronts, the front picture, the interior lighting, the
// filler strips beside wardrobes of another program, the special accessory set, the linked combination, the price
// check, the outer objects, the custom-make and damper surcharges and the outline, then runs its children. It calls
// the common master pass itself, not the one of its base. A dropped wardrobe leaves room for a filler strip.
class C_KESSA_QOLB_SCHWEBER : public C_KESSA_MASTERPO_KVT {
 public:
  C_KESSA_QOLB_SCHWEBER();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

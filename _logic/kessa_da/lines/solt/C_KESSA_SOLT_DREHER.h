#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Hinged-door wardrobe of line SOLT: the shared model-line wardrobe evaluation without a crown frame surround, with
// an optional grip-recess lighting (its own pick cuboid, key, suffix feature and article), a side stile beside the
// body and a red box "46" for the front family "hg" with 4001187 set. Runs unframed.
class C_KESSA_SOLT_DREHER : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_SOLT_DREHER();
  void Run() override;
};

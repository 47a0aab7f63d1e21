#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_TIRN_SCHRANK: base of the attachable wardrobes of line TIRN, a base-and-attachment family. A new
// object carries the manufacturer stamp, the host's long 21209 = 7 and the key of a base-and-attachment element.
// Its Run evaluates the element as a row member: the master pass, the allowed custom makes, the side thicknesses, the
// side labels from full-surface neighbours, attachment information, plinth, roof marker, roof bevel and custom-make
// surcharges, the crown marker under a side slope and the distance check.
class C_KESSA_MASTERPO_TIRN_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_TIRN_SCHRANK();
  // Roof marker "20" when the object meets the roof slope with a roof angle above the limit; always false.
  bool pruefeDachhoehe(bool roofHit, double limit, bool showMarker);
  // The row-element evaluation the concrete class's Run calls first.
  void Run() override;
};

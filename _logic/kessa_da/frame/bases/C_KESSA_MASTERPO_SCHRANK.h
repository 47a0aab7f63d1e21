#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_SCHRANK: base of cabinet-system wardrobes, a base-and-attachment family. A new object carries the
// manufacturer stamp, the host's long 21209 = 7 and the key of a base-and-attachment element.
// Its Run evaluates the element as a row member: the master pass, the allowed custom makes, the side thicknesses, the
// host's row setup, hinge change, article search, side label, attachment information, plinth, roof marker, roof bevel
// and custom-make surcharges, and the distance check.
class C_KESSA_MASTERPO_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_SCHRANK();
  // Saves the hinge side and lets the host swap the single front's hinge when the program's table asks for it;
  // nothing while the object is in the host's drop-in buffer.
  void Anschlagwechsel();
  // Base-element rule and the host's base-and-attachment article search with the family of the front finish.
  void Artikelfindung();
  // Roof marker "20" when the object meets the roof slope with a roof angle above the limit; always false.
  bool pruefeDachhoehe(bool roofHit, double limit, bool showMarker);
  // Marker "10" when the unit stands off the expected distance from its right neighbour or from the wall.
  void PruefeAbstandZurWand();
  // The row-element evaluation the concrete class's Run calls first.
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_MURVEN_GA: base of the base-and-attachment wardrobes of line MURVEN. A new object carries the
// manufacturer stamp, the host's long 21209 = 7 and the key of a base-and-attachment element.
// Its Run evaluates the element as a row member: the master pass, the neighbour table, the side thicknesses, the host's
// row setup, hinge change, article search, side label, attachment information, plinth, shortening surcharges, roof
// distances, the distance check and the double-door check under a side slope.
class C_KESSA_MASTERPO_MURVEN_GA : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_MURVEN_GA();
  // Saves the hinge side and lets the host swap the single front's hinge when the program's table asks for it, then
  // keeps the object's own saved side; nothing while the object is in the host's drop-in buffer.
  void Anschlagwechsel();
  // Base-element rule and, for the search types "KOVARELIN" and "TYP_USED", the host's base-and-attachment article
  // search.
  void Artikelfindung();
  // Marker "10" when the unit stands off the expected distance from its right neighbour or, with a master to its
  // right, from the wall.
  void PruefeAbstandZurWand();
  // The row-element evaluation the concrete class's Run calls first.
  void Run() override;
};

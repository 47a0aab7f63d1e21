#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_PAVISK_GA: base of the base-and-attachment wardrobes of line PAVISK. A new object carries the
// manufacturer stamp, the host's long 21209 = 7 and the key of a base-and-attachment element.
// Its Run evaluates the element as a row member: the master pass, the side thicknesses, the host's row setup, hinge
// change, side label, attachment information, plinth, shortening surcharges and the distance check.
class C_KESSA_MASTERPO_PAVISK_GA : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_PAVISK_GA();
  // Saves the hinge side and lets the host swap the single front's hinge when the program's table asks for it;
  // nothing while the object is in the host's drop-in buffer.
  void Anschlagwechsel();
  // The row-element evaluation the concrete class's Run calls first.
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_GRELIND_GA: base of the base-and-attachment wardrobes of line GRELIND. A new object carries the
// manufacturer stamp, the host's long 21209 = 7 and the key of a base-and-attachment element.
// Its Run evaluates the element as a row member: the master pass, the neighbour table, the side thicknesses, the host's
// row setup, hinge change, article search, capitalised side label, attachment information, plinth, shortening
// surcharges, the distance check, the custom-make bit code and the double-door check under a side slope.
class C_KESSA_MASTERPO_GRELIND_GA : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_GRELIND_GA();
  // Saves the hinge side and lets the host swap the single front's hinge when the program's table asks for it;
  // nothing while the object is in the host's drop-in buffer.
  void Anschlagwechsel();
  // Base-element rules (construction type, corner base, attached right), the host's base-and-attachment article
  // search with the object's own alignment mode, and the inner colour and front-type features.
  void Artikelfindung();
  // The row-element evaluation the concrete class's Run calls first.
  void Run() override;
};

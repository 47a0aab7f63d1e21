#pragma once
#include "frame/bases/C_KESSA_MASTERPO_TIRN_SCHRANK.h"

// C_KESSA_TIRN_ANBAU_DREHER: the attachable hinged-door wardrobe of line TIRN, lined up in rows with its own kind.
// Run (inside the error frame): the row-element evaluation of its base, the finishes 511, 513 and the crown type 502,
// the model number and the complete article number, the row model number carried from the left neighbour, the shelf
// surcharge code, the depth, height, plinth and back-slope cut positions, the crown passe-partout line the host turns
// into crown pieces, the outer side objects, the dimension-chain volumes beside free sides and the outline; then the
// children. SetAlignByDrop lets the host's base-and-attachment drop place the wardrobe and then shifts it by one
// middle side where the construction types of the wardrobe and of the object it was dropped on ask for it.
class C_KESSA_TIRN_ANBAU_DREHER : public C_KESSA_MASTERPO_TIRN_SCHRANK {
 public:
  C_KESSA_TIRN_ANBAU_DREHER();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

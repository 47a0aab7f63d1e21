#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on piece of line GRELIND; carries its type id as a key, by which the pieces find their pair partners and a top
// unit the piece below it. Run (in the error frame): master evaluation, article take-over and finish keys; the six
// finishes; the neighbour tables of the left, right and bottom faces, the support by GRELIND shelf elements below
// (lowered body, red box "49" when they do not carry the width) and the GRELIND or MURVEN beds beside, published for
// the top unit; model and article numbers by the search tags; interior colour, lighting, custom-make surcharges, the
// pair flag, the shortening check, the plinth, the body and the children.
// SetAlignByDrop, inside the error frame: into a shelf element, the wall-hung articles onto the wall, else the
// host's default drop.
class C_KESSA_GRELIND_BEIMOEBEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_GRELIND_BEIMOEBEL();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

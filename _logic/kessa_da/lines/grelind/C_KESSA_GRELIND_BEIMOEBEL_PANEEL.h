#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Panel of line GRELIND; carries its type id as a key. Run (in the error frame): master evaluation, article take-over
// and finish keys, the option flag 10740 = 0; the panel finish; the body named by the article number; the model number
// from the panel finish and the own article number, each only while the program sets no search tag for it; the
// lighting the program lists for the article (pick cuboid and key, and when chosen its part and surcharge); the
// panel-holder surcharge unless an add-on bed of the panel's program stands in the scene; the children.
// SetAlignByDrop, inside the error frame: beside the add-on bed it is dropped on, else the host's default drop.
class C_KESSA_GRELIND_BEIMOEBEL_PANEEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_GRELIND_BEIMOEBEL_PANEEL();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_TIRN_KRANZPP: one crown passe-partout piece of line TIRN below its line object, belonging to the
// wardrobe named in its string 4001050. Run (inside the error frame): the wardrobe's carcass and crown finishes, the
// body named by the crown kind (4001051), the piece's height in the room, and one order position per surcharge
// article the program gives for the crown kind, the piece's length and the wardrobe's height (red box "43" without
// one); then its children.
class C_KESSA_JT_TIRN_KRANZPP : public C_KESSA_JT {
 public:
  C_KESSA_JT_TIRN_KRANZPP();
  void Run() override;
};

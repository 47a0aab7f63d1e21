#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Bed of line BLONT; carries its type id as a key. Run (in the error frame): master evaluation and article details;
// the carcass and set-off finishes; the article number completed by the default bed-frame number of its last "."
// part when that part is not already a 2-character frame number; the body named by it; the model number from
// "-q-bettmodellnr" and the complete article number (also with an empty model number); the bed extra, the
// bed-side and under-bed lighting and the extra graphic, each with its key and pick cuboid; the children last.
class C_KESSA_BLONT_BEIMOEBEL_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BLONT_BEIMOEBEL_BETT();
  void Run() override;
};

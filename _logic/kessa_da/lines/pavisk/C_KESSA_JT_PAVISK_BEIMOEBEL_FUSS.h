#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Foot of an add-on piece of line PAVISK, sized by the piece to its width, depth and foot height. Run (no error
// frame) draws the foot of its finish, named by the width suffix of the two-range table, and, under the article
// search type "MELTRAVON", orders model number "." article number when both are found.
class C_KESSA_JT_PAVISK_BEIMOEBEL_FUSS : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_BEIMOEBEL_FUSS();
  void Run() override;
};

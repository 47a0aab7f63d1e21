#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_GENLINE_TIRN_KRANZPP: the crown passe-partout along the generated line of one or more TIRN wardrobes, made
// by the host with the line's points, depth, height, first owner and the table of its owners. Run (inside the error
// frame) gathers the owners' lengths along the line into crown pieces (C_KESSA_JT_TIRN_KRANZPP) of at most
// 99999 mm, each laid along the line from where the previous one ended and named after its last owner row, then runs
// them. Its type text is the class name without the "C_" prefix.
class C_KESSA_GENLINE_TIRN_KRANZPP : public C_KESSA_JT {
 public:
  C_KESSA_GENLINE_TIRN_KRANZPP();
  void Run() override;
};

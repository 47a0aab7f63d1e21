#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_BEIMOEBEL_BETT: the line-independent add-on bed. Run, inside the error frame: the shared master
// evaluation, the finish keys of its article, its finishes (the bed programs "31BX", "31LM" and "KR27" by their own
// properties, with the red boxes "37", "36" and "40" for combinations that cannot be delivered), the single-bed
// graphic suffix "_EB" below a width of 1500, the body, the model number and complete article number, the assembly
// group text, the custom-make position of a general program without assembly group, the hint for a bed without
// headboard insert and the outline, raised by the headboard insert's extra height. Its drop docks it to a panel, or
// else is the host's default drop.
class C_KESSA_BEIMOEBEL_BETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_BETT();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

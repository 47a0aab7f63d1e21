#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN: the plinth drawer below a cross-line bed. The bed's article (without its
// model number) tells whether a one-sided or a two-sided drawer is possible; the drawer marks that by keys and pick
// levels. The user's drawer selection names its body and its program-table article; a selection containing "_1"
// offers a pick cuboid that switches the flip suffix. A chosen drawer orders its article and, unless
// the drawer row says "OHNEAUFPREIS", the bed's special-length surcharge of the bed finish.
class C_KESSA_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_BETT_SOCKELSCHUBKASTEN();
  void Run() override;
};

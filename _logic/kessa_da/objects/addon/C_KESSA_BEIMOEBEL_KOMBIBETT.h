#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_BEIMOEBEL_KOMBIBETT: the combination bed, a master built from its headboard, frame and footboard parts
// (made from the library the bed's local manufacturer names), which it sizes to fill the bed on every run. Run,
// inside the error frame: the shared master evaluation and the details from the complete article number, the
// finishes, the "BG" surcharge value, the sales form (type code 1 "K": one article with its complete article number;
// otherwise a set whose parts add their own positions), the bed fitting (offered in the context menu where it can be
// placed; "_PRAMO_L" on the bed that carries it, "_PRAMO_R" on its neighbour), the lighting choices handed to the
// frame, the outline at the headboard's height, then the parts' evaluation. The fitting option is the long 4001162,
// switched by the menu entry 100000.
class C_KESSA_BEIMOEBEL_KOMBIBETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KOMBIBETT();
  void Run() override;
  bool OnMenuId(long menuId) override;
  void MENU_AppendMasterContextMenu(long mode, void* menu) override;
};

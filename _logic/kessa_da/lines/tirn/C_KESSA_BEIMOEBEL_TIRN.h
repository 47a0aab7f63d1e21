#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_BEIMOEBEL_TIRN: the free-standing add-on piece of line TIRN, which also carries the TIRN top unit. Run
// (inside the error frame): the hinge change of a single front, the master evaluation, the contact cuboid, the
// finishes 511 and 513 and the leather finish, the user's height steps, the body named by the article and the step,
// the model number and the complete article number (a direction-change pseudo article replaces the article), and the
// width, corner-element and height cut surcharges; then the children. The context menu offers the next height step
// (id 100000) where the piece has steps; choosing it asks the host to evaluate again, and the piece's next Run takes
// one step down, or back to the maximum height after the last. SetAlignByDrop sets the piece at an end of a
// combination bed, else the host's default drop places it.
class C_KESSA_BEIMOEBEL_TIRN : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_TIRN();
  void Run() override;
  bool OnMenuId(long menuId) override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
  void MENU_AppendMasterContextMenu(long mode, void* menu) override;
};

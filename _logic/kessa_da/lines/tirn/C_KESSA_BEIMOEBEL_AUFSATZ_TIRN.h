#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_BEIMOEBEL_AUFSATZ_TIRN: the top unit of line TIRN, standing on the TIRN add-on piece or, as a built-in
// unit (type code 1 "EINBAU"), set into it. Run (inside the error frame): the master evaluation, the finishes 511 and
// 513, the body, the model number and the complete article number, and the width and height cut surcharges; the width
// cut is not ordered while the unit stands on an add-on piece that is itself cut in width. SetAlignByDrop sets the
// unit into or onto the add-on piece dropped on, else the host's default drop places it.
class C_KESSA_BEIMOEBEL_AUFSATZ_TIRN : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_AUFSATZ_TIRN();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

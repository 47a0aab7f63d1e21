#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Top unit of line BLONT; carries its type id as a key and the line mark 21211 "B".
// Run (in the error frame): master evaluation and article take-over, the hinge side in effect (after the single-front
// hinge change while the align mode is 0, the chosen side while it is positive), the finishes of carcass, front,
// set-off and handle with the front colour family and the handle finish as features, a contact cuboid under the
// BLONT cabinet's type id, the body and the optional crown end, the model number by the model tag, the article number
// by the article tag, the complete article number, the outline (grown by the crown end) and the children.
// SetAlignByDrop: the program's align table, the hanging-element drop for article "0407", onto an add-on piece of the
// model lines, else the host's default drop.
class C_KESSA_BLONT_SCHRANK_AUFSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BLONT_SCHRANK_AUFSATZ();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;

 private:
  bool Place(long mode, double matrix[4][4]);
};

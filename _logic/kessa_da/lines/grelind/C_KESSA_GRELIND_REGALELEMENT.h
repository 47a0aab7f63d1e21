#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Shelf element of line GRELIND; found by its type id (it carries no key of it). Its Run, inside the error frame,
// runs the line configurator pass: the option flag, its contact box under its type id, its carcass, set-off and
// handle-type finishes, the accessory model number (set once, when the program gives one for the carcass), the body
// named by the construction type, the model number by the search types and the complete article number, and the
// outline up to the lighting height 4001155 where positive; its children then run twice.
// SetAlignByDrop, inside the error frame: beside the add-on piece it is dropped on, else the host's default drop.
class C_KESSA_GRELIND_REGALELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_GRELIND_REGALELEMENT();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_SCH_DF_BG_AUSKLINKUNG: a notch object, a pick area inside a cabinet at a corner where the carcass can be
// notched (kind "L", "R" or "HE" in attribute 4000; the cabinet's notch rule places it). The user gives the notch its
// setting text, width and depth (14130, 14132, 14133). Its Run (without the error frame) builds the cut-out body and
// its custom-make order position, writes the notch size into the cabinet's features of its kind, hands the notch on
// to the notch objects stacked above and below when asked to (4001110, which lasts one evaluation), and runs its
// children.
class C_KESSA_SCH_DF_BG_AUSKLINKUNG : public C_KESSA_JT {
 public:
  C_KESSA_SCH_DF_BG_AUSKLINKUNG();
  void Run() override;
};

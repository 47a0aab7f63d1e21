#pragma once
#include "frame/bases/C_KESSA_MASTERPO_SCHRANK.h"

// C_KESSA_SCHRANK: a cabinet of the cabinet range, planned in a row with other cabinets and shelf units. Its Run
// (inside the error frame) turns its finishes, its place in the row and the crown types around it into the crown
// side additions, its body, crown outline and containers, plan markers, custom-make positions, notch objects, its
// model, complete and row model numbers and the shelf surcharge code, then runs its children; it stops where the
// host gives no child. Its drop lets the host's base-and-attachment placement put it beside the hit object and
// then corrects the position for the construction types and the drop side (without the error frame).
class C_KESSA_SCHRANK : public C_KESSA_MASTERPO_SCHRANK {
 public:
  C_KESSA_SCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

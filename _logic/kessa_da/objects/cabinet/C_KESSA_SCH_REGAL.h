#pragma once
#include "frame/bases/C_KESSA_MASTERPO_REGAL.h"

// C_KESSA_SCH_REGAL: a shelf unit of the cabinet range, planned in a row beside the range's cabinets; a construction
// type beginning with "RTF" carries a front. A new unit forbids complete roof slants (bit code 4), carries the
// doubles 10700 and 10701 at 0 and the key of a base-and-attachment element. Its Run (inside the error frame)
// decides the front, finds the model number (and in program "WK50" the article number), marks its free sides and
// the crown return, lets the host determine its base-and-attachment article, writes its body, a custom width for
// type "NGA", the row model number, the crown outline and containers and the plinth shortening, then runs its
// children; it stops where the host gives no child. Its drop (inside the error frame) uses the host's wall and
// master placements and corrects the position for the construction types, the roof and the drop side.
class C_KESSA_SCH_REGAL : public C_KESSA_MASTERPO_REGAL {
 public:
  C_KESSA_SCH_REGAL();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

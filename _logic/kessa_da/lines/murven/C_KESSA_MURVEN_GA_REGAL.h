#pragma once
#include "frame/bases/C_KESSA_MASTERPO_REGAL.h"

// Base-and-attachment (GA) shelf unit of line MURVEN; a new shelf carries the roof bitcode 4, the base-and-attachment
// element key and asks the host for its volume neighbours within 50 mm. Run (in the error frame) determines its free
// sides, whether its crown runs flush with the cabinets beside it (published in features the cabinet on its left
// reads), its finishes, row model and article numbers, body, crown surcharge with its red boxes, plinth shortening,
// shortening surcharges and crown hiding. Without a body or a marker from the host the evaluation ends there.
// SetAlignByDrop (in the error frame; false on an error) keeps a wall placement as it is, else lets the host place the
// shelf and corrects the place by the construction types and a side slope.
class C_KESSA_MURVEN_GA_REGAL : public C_KESSA_MASTERPO_REGAL {
 public:
  C_KESSA_MURVEN_GA_REGAL();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

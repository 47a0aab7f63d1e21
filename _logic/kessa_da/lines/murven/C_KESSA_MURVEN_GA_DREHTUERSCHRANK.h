#pragma once
#include "frame/bases/C_KESSA_MASTERPO_MURVEN_GA.h"

// Base-and-attachment (GA) hinged-door cabinet of line MURVEN; a new cabinet carries the hinged-door family key and
// asks the host for its volume neighbours within 50 mm. Run (in the error frame, after the row-element evaluation of
// its base) turns its finishes, size and neighbours into the row model and article numbers, the front article, the
// complete-cabinet finishes, the custom-make positions for extra shelves, notches, markers and red boxes, and then
// applies the row rules (MurvenGaCabinetRules). A child the host does not give for the body, a custom-make position
// or a marker ends the evaluation there; the front position and the plain volume are only left out.
// SetAlignByDrop (outside the error frame: the host catches what escapes) lets the host place the cabinet beside a
// MURVEN shelf unit or as a row element and corrects the place by the construction type.
class C_KESSA_MURVEN_GA_DREHTUERSCHRANK : public C_KESSA_MASTERPO_MURVEN_GA {
 public:
  C_KESSA_MURVEN_GA_DREHTUERSCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

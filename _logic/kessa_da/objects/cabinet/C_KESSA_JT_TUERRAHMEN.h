#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_TUERRAHMEN: the frame of one leaf of a framed door. Each run builds its profile (square, or the roof
// profile under a sloped ceiling) and its profile fitting, orders the door-field article under its label, lets the
// door slide open in the host's animation while the next door's frame is uncut, fixes the door under a low roof
// unless a TV shelf stands in front, and warns about a frame lower than 300 ("14") and, for type "3", about door
// fields that do not add up to the reference height ("19"). Its print adds "Tuer fixiert" and the frame width to the
// shared label.
class C_KESSA_JT_TUERRAHMEN : public C_KESSA_JT {
 public:
  C_KESSA_JT_TUERRAHMEN();
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
};

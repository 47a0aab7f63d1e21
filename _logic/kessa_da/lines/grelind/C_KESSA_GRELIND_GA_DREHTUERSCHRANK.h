#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GRELIND_GA.h"

// Base-and-attachment (GA) hinged-door cabinet of line GRELIND (plan crown, outer fascias).
// Run (in the error frame, after the row-element evaluation of its base) reads its finishes, writes the accessory
// model number, marks a roof slope that leaves too little depth, links its corner fittings, lays its polygons, print
// info point and body, finds its row model and article numbers, runs the row's price steps and rules
// (GrelindGaCabinetSteps.h), the outer fascias and notches, and draws its dimension chain as the info point. A marker
// or body the host does not give, or a row rule that ends the evaluation, leaves the children unrun.
// SetAlignByDrop (outside the error frame: the host catches what escapes) lets the host place the cabinet beside the
// hit and corrects the place by the construction types, forms, shelf flags and front kinds of the joint.
class C_KESSA_GRELIND_GA_DREHTUERSCHRANK : public C_KESSA_MASTERPO_GRELIND_GA {
 public:
  C_KESSA_GRELIND_GA_DREHTUERSCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_GRELIND_GA.h"

// Base-and-attachment (GA) hinged-door cabinet of line GRELIND (plan crown, outer fascias).
// SetAlignByDrop (outside the error frame: the host catches what escapes) lets the host place the cabinet beside the
// hit and corrects the place by the construction types, forms, shelf flags and front kinds of the joint.
class C_KESSA_GRELIND_GA_DREHTUERSCHRANK : public C_KESSA_MASTERPO_GRELIND_GA {
 public:
  C_KESSA_GRELIND_GA_DREHTUERSCHRANK();
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

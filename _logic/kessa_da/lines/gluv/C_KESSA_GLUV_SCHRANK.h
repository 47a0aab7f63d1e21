#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Wardrobe of line GLUV: the shared model-line wardrobe evaluation without reset or outer objects, its body made in
// every run, and a crown frame surround larger than the wardrobe whose graphic name and crown type the program table
// gives per article number.
class C_KESSA_GLUV_SCHRANK : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_GLUV_SCHRANK();
  void Run() override;
};

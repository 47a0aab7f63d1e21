#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Wardrobe of line VURM: the GLUV wardrobe's evaluation with the surround looked up under the type code 1, a red box
// "keinArtikel" without a crown type, a red box "9" for a model number the article does not allow, and the key
// 4002021.
class C_KESSA_VURM_SCHRANK : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_VURM_SCHRANK();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Sliding-door wardrobe of line LUDA: the shared model-line wardrobe evaluation with a front-finish override per
// article, a crown frame surround whose article code comes from 10782 and a red box "9" without a model number.
class C_KESSA_LUDA_SCHWEBER : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_LUDA_SCHWEBER();
  void Run() override;
};

// The surround article code for a variant: with "PP_ABS", "25" followed by at most two characters of the code from
// its third on (a shorter code gives "25" alone); any other variant keeps the code.
std::string LudaSurroundCode(const std::string& variant, const std::string& code);

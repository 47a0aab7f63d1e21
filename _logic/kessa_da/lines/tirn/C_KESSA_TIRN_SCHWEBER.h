#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Sliding-door wardrobe of line TIRN: the shared model-line wardrobe evaluation, with a crown answered by the message
// marker "53" (the wardrobe builds none) or a crown frame surround whose article code comes from a "#"-list, and
// model-number queries that pass "uni" in place of the front finish.
class C_KESSA_TIRN_SCHWEBER : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_TIRN_SCHWEBER();
  void Run() override;
};

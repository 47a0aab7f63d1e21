#pragma once
#include "frame/bases/C_KESSA_MASTERPO_PAVISK_GA.h"

// Base-and-attachment (GA) wardrobe of line PAVISK (body sequence, sliding-door fronts).
class C_KESSA_PAVISK_GA_ANBAUSCHRANK : public C_KESSA_MASTERPO_PAVISK_GA {
 public:
  C_KESSA_PAVISK_GA_ANBAUSCHRANK();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_MASTERPO_QOLB_SCHRANK: base of the model-line wardrobes. A new object carries the manufacturer stamp.
class C_KESSA_MASTERPO_QOLB_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_MASTERPO_QOLB_SCHRANK();
  // Puts the wardrobe on the floor, then inside the error frame the common master pass, the article-table values
  // and, when the object asks for it (10999), the volume-neighbour tables.
  void Run() override;
};

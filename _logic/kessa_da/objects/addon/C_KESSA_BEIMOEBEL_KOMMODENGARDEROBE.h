#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Chest-wardrobe combination.
class C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Wardrobe top unit of line BLONT; carries its type id as a key.
class C_KESSA_BLONT_SCHRANK_AUFSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BLONT_SCHRANK_AUFSATZ();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Combination bed master (makes its headboard, frame and footboard parts); carries its type id as a key.
class C_KESSA_BEIMOEBEL_KOMBIBETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KOMBIBETT();
};

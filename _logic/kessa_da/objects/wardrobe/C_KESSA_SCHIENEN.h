#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Sliding-door rails under a sloped roof.
class C_KESSA_SCHIENEN : public C_KESSA_MASTERPO {
 public:
  C_KESSA_SCHIENEN();
};

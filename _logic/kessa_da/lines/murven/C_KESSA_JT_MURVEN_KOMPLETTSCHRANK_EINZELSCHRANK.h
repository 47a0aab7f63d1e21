#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Single cabinet of a complete cabinet of line MURVEN; carries its type id as a key.
class C_KESSA_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK : public C_KESSA_JT {
 public:
  C_KESSA_JT_MURVEN_KOMPLETTSCHRANK_EINZELSCHRANK();
};

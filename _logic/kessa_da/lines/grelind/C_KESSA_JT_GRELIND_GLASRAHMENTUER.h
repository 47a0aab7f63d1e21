#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Glass-frame door of line GRELIND; carries its type id as a key.
class C_KESSA_JT_GRELIND_GLASRAHMENTUER : public C_KESSA_JT {
 public:
  C_KESSA_JT_GRELIND_GLASRAHMENTUER();
};

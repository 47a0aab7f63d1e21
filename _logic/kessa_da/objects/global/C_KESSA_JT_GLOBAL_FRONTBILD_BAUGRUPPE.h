#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Cross-line front-picture assembly; carries its type id as a key.
class C_KESSA_JT_GLOBAL_FRONTBILD_BAUGRUPPE : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_FRONTBILD_BAUGRUPPE();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Cross-line crown section along a generated line; carries its type id as a key.
class C_KESSA_JT_GLOBAL_GENLINE_KRANZABSCHNITT : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_GENLINE_KRANZABSCHNITT();
};

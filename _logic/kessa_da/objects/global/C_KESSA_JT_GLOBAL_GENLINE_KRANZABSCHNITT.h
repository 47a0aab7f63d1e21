#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Section of a crown along a generated line of its owner; carries its type id as a key. Its Run takes over the
// owner's crown finish (property 707) and has the host build the section's profile.
class C_KESSA_JT_GLOBAL_GENLINE_KRANZABSCHNITT : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_GENLINE_KRANZABSCHNITT();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Property object: the clothes rail of a cabinet; carries its type id as a key. The choice only switches the rail on;
// body name and article number are the rail's article value from its assembly data, and without that value nothing
// is built. The rail has no print label.
class C_KESSA_SCH_EIGENSCH_KLEIDERSTANGE : public C_KESSA_JT {
 public:
  C_KESSA_SCH_EIGENSCH_KLEIDERSTANGE();
  void Run() override;
};

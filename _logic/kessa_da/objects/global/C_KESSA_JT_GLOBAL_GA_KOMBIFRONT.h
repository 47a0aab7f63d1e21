#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Cross-line GA combination front; carries its type id as a key. Its Run is the shared component evaluation with the
// front control when the program evaluates fronts separately, and its article line at the topmost object's origin.
class C_KESSA_JT_GLOBAL_GA_KOMBIFRONT : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_GA_KOMBIFRONT();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Interior-fitting controller of one compartment of a cross-line wardrobe; carries its type id as a key. Its Run
// publishes the compartment's position id, inner-width class and insert context id, then draws its body.
class C_KESSA_JT_INNENFITTING_CONTROLLER : public C_KESSA_JT {
 public:
  C_KESSA_JT_INNENFITTING_CONTROLLER();
  void Run() override;
};

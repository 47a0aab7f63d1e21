#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Front-picture assembly of a cross-line wardrobe; carries its type id as a key. Its Run draws the assembly's body and
// has the host evaluate that body at once whenever its graphic name changed since the previous run.
class C_KESSA_JT_GLOBAL_FRONTBILD_BAUGRUPPE : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_FRONTBILD_BAUGRUPPE();
  void Run() override;
};

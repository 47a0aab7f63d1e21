#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Door in a shelf compartment of an add-on piece of furniture; carries its type id as a key. Each Run settles the
// door's finishes (carcass from the topmost object or the program's active add-on carcass finish, front and handle of
// the door itself), its hinge side "L" or "R" (kept in a feature, flipped once per flip request), the handle
// material, its body, and one order position whose model and article numbers come from the program's queries and
// whose extra text names the hinge side. Only the component base evaluation runs inside the error frame.
class C_KESSA_FITTING_REGALTUER : public C_KESSA_JT {
 public:
  C_KESSA_FITTING_REGALTUER();
  void Run() override;
};

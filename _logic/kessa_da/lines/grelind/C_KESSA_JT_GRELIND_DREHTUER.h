#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Hinged door of line GRELIND; carries its type id as a key. Run gives it its pick cuboids, geometry and handle flag,
// takes its article number from the cabinet's assembly data and its model number from the carcass and design finishes
// (steered by whether the design and inlay finish keys are set), and books the door with the cabinet's hinge-side
// text, or marks it "9" where it cannot be priced; it also publishes the assembly front type of its inlay finish.
class C_KESSA_JT_GRELIND_DREHTUER : public C_KESSA_JT {
 public:
  C_KESSA_JT_GRELIND_DREHTUER();
  void Run() override;
};

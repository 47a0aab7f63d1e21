#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Lighting accessory handed over to another manufacturer's library; carries its type id as a key. Its Run lays its
// pick cuboid and, when the assembly data give a side orientation, makes the other library's accessory child.
class C_KESSA_CROSSZUB_EIGENSCH_BEL : public C_KESSA_JT {
 public:
  C_KESSA_CROSSZUB_EIGENSCH_BEL();
  void Run() override;
};

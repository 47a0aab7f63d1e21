#pragma once
#include "frame/bases/C_KESSA_JT.h"

// C_KESSA_JT_PAVISK_EINZELKORPUS: a single carcass of a PAVISK element; carries its type id as a key. Run (no error
// frame) draws the carcass part named by its side code and, when the assembly data gives its article and the query
// table its model by the carcass finish, orders it. Then its children.
class C_KESSA_JT_PAVISK_EINZELKORPUS : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_EINZELKORPUS();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Shelf insert of line MURVEN; carries its type id as a key. Run: the base pass, then the insert pass of the line
// (MurvenInsertPass.h) with the finish variables 554, 555.
class C_KESSA_FITTING_MURVEN_REGALINSERT : public C_KESSA_JT {
 public:
  C_KESSA_FITTING_MURVEN_REGALINSERT();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Panel insert of line MURVEN; carries its type id as a key. Run: the base pass, then the insert pass of the line
// (MurvenInsertPass.h) with the finish variables 553.
class C_KESSA_FITTING_MURVEN_PANEELINSERT : public C_KESSA_JT {
 public:
  C_KESSA_FITTING_MURVEN_PANEELINSERT();
  void Run() override;
};

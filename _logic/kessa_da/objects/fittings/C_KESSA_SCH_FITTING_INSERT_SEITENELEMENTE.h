#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Side-element insert of the cabinet system.
class C_KESSA_SCH_FITTING_INSERT_SEITENELEMENTE : public C_KESSA_JT {
 public:
  C_KESSA_SCH_FITTING_INSERT_SEITENELEMENTE();
  // Takes its side from its master insert, removes its holder where a side element may not stand, else draws its
  // body and orders its article.
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_SK_KOMMODE: a free-standing chest of drawers. Each run resolves its carcass, front and handle finishes,
// gives it a body named after its article, writes its complete article number from the model and article queries,
// and marks it "9" when either part is missing or the front style ("leisten", "sprossen") is not made for chests.
class C_KESSA_SK_KOMMODE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_SK_KOMMODE();
  void Run() override;
};

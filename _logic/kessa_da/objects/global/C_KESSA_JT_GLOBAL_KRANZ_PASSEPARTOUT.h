#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Crown passe-partout of a cross-line wardrobe; carries its type id as a key. Its Run draws one body, or side stiles
// at the wardrobe ends without a neighbour, and prices one article line per entry of its search list.
class C_KESSA_JT_GLOBAL_KRANZ_PASSEPARTOUT : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_KRANZ_PASSEPARTOUT();
  void Run() override;
};

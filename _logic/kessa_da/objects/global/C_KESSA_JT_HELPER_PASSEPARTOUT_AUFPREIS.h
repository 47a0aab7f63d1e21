#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Passe-partout surcharge object, made by line wardrobes under (456451, 45); carries its type id as a key. Its Run
// writes one article line (101, 794) with its own article number and size, tagged with the topmost object's crown
// finish and the crown-finish search article as position category.
class C_KESSA_JT_HELPER_PASSEPARTOUT_AUFPREIS : public C_KESSA_JT {
 public:
  C_KESSA_JT_HELPER_PASSEPARTOUT_AUFPREIS();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Interior-lighting surcharge object; carries its type id as a key. Its Run writes one article line (101, 794) with
// its own article number and size.
class C_KESSA_JT_HELPER_INNENBELEUCHTUNG_AUFPREIS : public C_KESSA_JT {
 public:
  C_KESSA_JT_HELPER_INNENBELEUCHTUNG_AUFPREIS();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Cross-line GA end side that closes a base-and-attachment row; carries its type id as a key. Its Run is the shared
// component evaluation: body, and the article line of the program table unless the form type "QX_CFT" is "2".
class C_KESSA_JT_GLOBAL_GA_ABSCHLUSSSEITE : public C_KESSA_JT {
 public:
  C_KESSA_JT_GLOBAL_GA_ABSCHLUSSSEITE();
  void Run() override;
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Interior fitting controller; carries its type id as a key.
class C_KESSA_JT_INNENFITTING_CONTROLLER : public C_KESSA_JT {
 public:
  C_KESSA_JT_INNENFITTING_CONTROLLER();
};

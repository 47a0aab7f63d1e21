#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Top unit of line TIRN.
class C_KESSA_BEIMOEBEL_AUFSATZ_TIRN : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_AUFSATZ_TIRN();
};

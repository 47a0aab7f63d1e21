#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// TV top unit of line KE3W.
class C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ();
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// TV top unit of line MURVEN.
class C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ();
};

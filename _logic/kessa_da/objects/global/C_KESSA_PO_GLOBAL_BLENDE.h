#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Cross-line fascia panel (grip resize via SetAction).
class C_KESSA_PO_GLOBAL_BLENDE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_PO_GLOBAL_BLENDE();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Panel insert of line MURVEN; carries its type id as a key.
class C_KESSA_FITTING_MURVEN_PANEELINSERT : public C_KESSA_JT {
 public:
  C_KESSA_FITTING_MURVEN_PANEELINSERT();
};

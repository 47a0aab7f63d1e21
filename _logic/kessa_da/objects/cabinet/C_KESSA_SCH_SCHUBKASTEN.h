#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Drawer of the cabinet system.
class C_KESSA_SCH_SCHUBKASTEN : public C_KESSA_JT {
 public:
  C_KESSA_SCH_SCHUBKASTEN();
};

#pragma once
#include "frame/bases/C_KESSA_JT.h"

// Handle of an add-on piece of line PAVISK, placed by the host. Run (no error frame) draws the handle of its finish
// and orders the bare article number the query table gives for that finish.
class C_KESSA_JT_PAVISK_BEIMOEBEL_GRIFF : public C_KESSA_JT {
 public:
  C_KESSA_JT_PAVISK_BEIMOEBEL_GRIFF();
  void Run() override;
};

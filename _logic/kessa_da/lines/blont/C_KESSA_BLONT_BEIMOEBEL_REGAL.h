#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on shelf of line BLONT; carries the line mark 21211 "B".
// SetAlignByDrop: in stacking mode (align mode 20) the host's stacking drop with the stacking data the last run
// wrote, otherwise the add-on cabinet's drop.
class C_KESSA_BLONT_BEIMOEBEL_REGAL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BLONT_BEIMOEBEL_REGAL();
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

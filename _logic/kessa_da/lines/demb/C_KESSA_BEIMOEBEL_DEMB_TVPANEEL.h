#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// TV panel of line DEMB. SetAlignByDrop places it on a KE3W add-on cabinet under the drop point, else by the host's
// default drop.
class C_KESSA_BEIMOEBEL_DEMB_TVPANEEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_DEMB_TVPANEEL();
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

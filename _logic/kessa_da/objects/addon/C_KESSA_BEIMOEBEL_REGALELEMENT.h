#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_BEIMOEBEL_REGALELEMENT: the line-independent add-on shelf element (type id 4000150), on which add-on
// cabinets stand. A new element carries the double 10701 at 0. Its Run and drop are those it shares with the
// chest-wardrobe (KessaBeimoebelRegal); its model number comes from "-q-modellnr" in the model-line programs and
// "5823", and in "LUDA" from a second query with its second finish in third place.
class C_KESSA_BEIMOEBEL_REGALELEMENT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_REGALELEMENT();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE: the line-independent chest-wardrobe combination (type id 4000203), on which
// add-on cabinets stand. A new one carries the double 10701 at 0. Its Run and drop are those it shares with the
// shelf element (KessaBeimoebelRegal); after the master evaluation it restores its details from its complete article
// number once more, and its model number comes from "-q-modellnr" in the model-line programs only.
class C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KOMMODENGARDEROBE();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

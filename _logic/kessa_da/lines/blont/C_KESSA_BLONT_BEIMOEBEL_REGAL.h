#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on shelf of line BLONT; carries the line mark 21211 "B". Run (in the error frame): master evaluation; the
// finishes of carcass, front and handle and the front's colour family; the body named by the construction type (else
// the article number); the add-on article and model numbers and the complete article number, or the marker "9"; the
// two member values of the master base; in stacking mode (align mode 20) the stacking data and polygons of its side
// ("L" or "R") and the support test: a ray down from the middle of its top must meet a BLONT add-on cabinet's top
// exactly 192 mm below, of a cabinet at least 930 wide and not itself in align mode 120, else red box "60"; the
// children last. SetAlignByDrop: in stacking mode the host's stacking drop with the stacking data the last run
// wrote, otherwise the add-on cabinet's drop.
class C_KESSA_BLONT_BEIMOEBEL_REGAL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BLONT_BEIMOEBEL_REGAL();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

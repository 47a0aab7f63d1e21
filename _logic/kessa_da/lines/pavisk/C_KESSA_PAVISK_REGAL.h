#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Shelf of line PAVISK with one finish, in a left or a right version (a name ending "_R"). Run, inside the error
// frame, draws and numbers it like the niche; in stacking mode (align mode 20) it writes its stacking data (side
// code, 399.0 and its height less 196.4) and the stacking polygons. SetAlignByDrop places it by the host's stacking
// drop with that data in stacking mode, else by the default master drop.
class C_KESSA_PAVISK_REGAL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_PAVISK_REGAL();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on cabinet of line KE3W. Run (in the error frame) resolves carcass, front and handle (fixed to "griff_graphit"
// in the program "DEMB"), writes the body, finds model number and article part (red box "9" without a model number)
// and the complete article number. SetAlignByDrop places it into a shelf element under the drop point, else by the
// host's default drop.
class C_KESSA_BEIMOEBEL_KE3W_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KE3W_SCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

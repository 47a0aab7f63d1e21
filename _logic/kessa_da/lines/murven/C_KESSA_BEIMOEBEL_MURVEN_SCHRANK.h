#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on cabinet of line MURVEN; carries its type id as a key (the pair-article ranking and other lines search for
// it) and the line mark 21211 "B". Run (in the error frame): master evaluation and article take-over, finish keys of
// the article, the finishes of nine property rows, front surface and handle material, the alternative foot (suffix,
// foot part, raised body), the body, the model and article numbers by the search tags, red box "9" without a model
// number, the complete article number, the follow-up rules (MurvenSchrankFolgeregeln.h) and the children.
// SetAlignByDrop: the align table, else into a shelf element under the drop point, else the default master drop.
class C_KESSA_BEIMOEBEL_MURVEN_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_MURVEN_SCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

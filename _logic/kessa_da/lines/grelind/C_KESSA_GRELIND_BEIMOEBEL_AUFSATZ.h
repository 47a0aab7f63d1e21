#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Top unit of line GRELIND; carries its type id as a key, by which the top units of one article are counted in pairs.
// Run (in the error frame): master evaluation, article take-over and finish keys; the five finishes; the direction
// from the GRELIND add-on piece below ("R" when that piece has a bed on its left only, else "L"); the pair flag of
// every second unit of the article unless the article is sold singly; the body named by the construction type (else
// the article number); model and article numbers by the search tags; the children.
// SetAlignByDrop, inside the error frame: the wall-hung top unit onto the wall first, then onto the add-on piece it
// is dropped on, else the host's default drop.
class C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ : public C_KESSA_MASTERPO {
 public:
  C_KESSA_GRELIND_BEIMOEBEL_AUFSATZ();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

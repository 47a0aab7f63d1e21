#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Folding bed of line KE3W; carries its type id as a key. Run (in the error frame) evaluates it like the KE3W add-on
// cabinet, with a pick cuboid under its type id, the suffix 4001185 appended to its graphic name, an article query by
// the front family alone and no red box for a missing model number. SetAlignByDrop places it into a shelf element
// under the drop point, else by the host's default drop.
class C_KESSA_BEIMOEBEL_KE3W_KLAPPBETT : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_KE3W_KLAPPBETT();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

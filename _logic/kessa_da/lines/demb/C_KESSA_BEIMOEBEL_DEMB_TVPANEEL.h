#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// TV panel of line DEMB. Its Run writes the finishes, the front-surface family, the body, the model number, the
// article part from the program's article query (the article number when it finds none) and, when the panel carries
// an option article (string 4001195), the option's part and order position. SetAlignByDrop places it on a KE3W add-on
// cabinet under the drop point, else by the host's default drop.
class C_KESSA_BEIMOEBEL_DEMB_TVPANEEL : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_DEMB_TVPANEEL();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

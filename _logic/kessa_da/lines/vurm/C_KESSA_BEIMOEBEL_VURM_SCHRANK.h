#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on cabinet of line VURM; carries its type id as a key. Run (in the error frame) is the evaluation of the add-on
// cabinets with beds beside them: finishes, support on add-on shelf elements, the VURM beds on either side and the
// direction they give, model and complete article numbers, the body. SetAlignByDrop places it into a shelf element
// under the drop point, else by the host's default drop.
class C_KESSA_BEIMOEBEL_VURM_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_VURM_SCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

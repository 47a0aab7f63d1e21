#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on cabinet of line GLUV; carries its type id as a key. Run (in the error frame) is the evaluation of the add-on
// cabinets with beds beside them (support on add-on shelf elements and chest-wardrobes, the GLUV beds on either side)
// with the cabinet lighting before the body: with a type code the lighting can be chosen (key and pick cuboid 4001191);
// chosen, the program's lighting height for the type code adds a lighting part, a lighting order position and its
// height to the height without lighting (10593). SetAlignByDrop places it into a shelf element under the drop point,
// else by the host's default drop.
class C_KESSA_BEIMOEBEL_GLUV_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_GLUV_SCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO.h"

// Add-on cabinet of line PRAXO. Run (in the error frame, after the master evaluation) resolves carcass, lighting,
// front variant and contrast finish, the body lowered onto the add-on shelf elements it stands on (red box "49" when
// they do not carry its width within 10 mm), the article part of the add-on article query, the model number (with the
// front variant in the program "LUDA"), an LED lighting position for a lighting type code, the complete article
// number, the markers "9" for an unknown or locked combination (1272, 126) and an unknown model (1272, 125), and the
// height: the height without lighting (10593), 10 mm more with LED lighting. The body keeps the height the cabinet
// had when the evaluation began. SetAlignByDrop places it into a shelf element under the drop point, else by the
// host's default drop.
class C_KESSA_BEIMOEBEL_PRAXO_SCHRANK : public C_KESSA_MASTERPO {
 public:
  C_KESSA_BEIMOEBEL_PRAXO_SCHRANK();
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
};

#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Sliding-door wardrobe of line GRELIND. Run (inside the error frame) takes the article details and the planning
// parameters, runs the model-line wardrobe's base pass, keeps the lighting key only under a topmost object at least
// 1800 mm wide, resolves the finishes with the front family and the handle colour (the carcass colour where the
// program asks for it, red box "griffoptionkorpusfarbe" where it locks that option), lays its polygons, body and
// shelf surcharge code, the passe-partout frame with its order line, the accessory model number, the pending
// interior lighting and the outer objects; then the model and article numbers by the program's search types, the
// complete article number (red box "9" without a model unless the handle hint stands), the custom-make and damper
// surcharges, the outline, the depth-586 values, the fixed-size flag, the room-height check and, for the search type
// "31TD", the GRELIND custom-make rule; last its children run. A body, frame or outer object the host does not give
// ends the evaluation there.
class C_KESSA_GRELIND_SCHWEBER : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_GRELIND_SCHWEBER();
  void Run() override;
};

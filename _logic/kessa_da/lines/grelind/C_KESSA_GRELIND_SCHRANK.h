#pragma once
#include "frame/bases/C_KESSA_MASTERPO_QOLB_SCHRANK.h"

// Wardrobe of line GRELIND; carries the hinged-door family key and asks the base evaluation for its neighbour tables
// on every run (10999 = 3). Its evaluation, in the error frame, takes over a handed-in complete article number, runs
// the base evaluation, turns the finishes into features, applies the article's fixed finishes, builds the body,
// finds the model and article numbers, sets the shelf-surcharge code and the corner side, builds the passe-partout
// frame (GrelindPassepartout), then the accessory model number, the interior lighting, the optional and inclusive
// order texts, the preferred-combination finishes, the outline of the extent box and the children.
class C_KESSA_GRELIND_SCHRANK : public C_KESSA_MASTERPO_QOLB_SCHRANK {
 public:
  C_KESSA_GRELIND_SCHRANK();

  void Run() override;
};

#pragma once
// The crown geometry a cabinet-range master prepares for its crown: outline lines drawn into its own graphic object
// along the front and the sides of the crown, and empty container bodies whose graphic names mark the places of the
// lamps under the top ("LampenContainer") and of the lighting strips in the crown ("BeleuchtungsContainer"). The
// cabinet and the shelf unit share the scheme; KessaCrownRules holds what differs between them (conditions, counts,
// offsets, clearing the drawing first).

#include <string>

class CPO_QX;

// A row neighbour as the crown scheme sees it.
struct KessaCrownNeighbour {
  std::string crown;  // its crown type; "" without a neighbour
  bool sameHeight = false;
  bool sameDepth = false;
};

// What the master's evaluation has read for its crown.
struct KessaCrownSituation {
  bool withCrown = false;  // crown finish "kranz_1"
  std::string ownCrown;    // "rect", "ecks", "diag", "redu", "rega" or ""
  std::string rowPlace;    // "ZE", "AE", "AE_L", "AE_R"
  std::string construction;
  std::string typeCode5;
  KessaCrownNeighbour left;
  KessaCrownNeighbour right;
};

struct KessaCrownRules {
  // The number of lamp and lighting containers is 1, 3 above the first width and 5 above the second.
  double threeAbove;
  double fiveAbove;
  // Only a "rect" crown gets lamps, junctions and the row of lighting containers; the others get the crown type's
  // own rail pieces instead.
  bool standardNeedsRectCrown;
  double minLightingWidth;
  bool (*leftJunction)(const KessaCrownNeighbour&);
  bool (*rightJunction)(const KessaCrownNeighbour&);
  double lampLeftX;
  double lampRightInset;
  double lightLeftX;
  double lightRightInset;
  // The outline: cleared first or added to what the drawing holds; chosen by the own crown type ("rect" or "ecks")
  // or always the straight one; how far the straight one reaches beyond the sides.
  bool outlineClearsDrawing;
  bool outlineByCrownType;
  double outlineInset;
};

extern const KessaCrownRules kKessaCabinetCrown;
extern const KessaCrownRules kKessaShelfCrown;

// The crown type the program gives the object (CTP_KESSA_KRANZTYPE_S); "" for no object.
std::string KessaCrownType(const CPO_QX* object);

// Draws the crown outline lines on the master's graphic object.
void DrawKessaCrownOutline(CPO_QX& master, const KessaCrownSituation& situation, const KessaCrownRules& rules);

// Makes the lamp and lighting containers; false as soon as the host gives no child for one (the master's
// evaluation stops there).
bool MakeKessaCrownContainers(CPO_QX* master, const KessaCrownSituation& situation, const KessaCrownRules& rules);

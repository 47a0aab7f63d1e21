#pragma once
// The parts the MURVEN wardrobes with sliding and with hinged doors build alike: the body, the crown frame surround
// (passe-partout) with its body and order line, the two outer objects, the shelf surcharge code and the extent the
// master keeps as its outline. A part the host gives no child for is reported as null (or false), and the wardrobe
// decides what that means for the rest of its evaluation.

#include <string>

#include "qx/core/CPO_QX.h"
#include "qx/jt/CPO_JT.h"

// The object's lower and upper corner in its own coordinates, widened by the surround.
struct MurvenExtent {
  QxPoint low;
  QxPoint high;
};

// The surround's size by its type: height above the wardrobe, overhang at each side and offset to the front.
struct MurvenSurround {
  double height = 0.0;
  double overhang = 0.0;
  double offset = 0.0;
};

// The body (10, 0) named after the construction type, as large as the wardrobe.
CPO_QX* MakeMurvenBody(CPO_QX* wardrobe, const std::string& name);

// The surround values the program table gives the surround type.
MurvenSurround ReadMurvenSurround(const CPO_QX* wardrobe, const std::string& type);
// Widens the extent by the overhang at both sides and by the height at the top.
void WidenMurvenExtent(MurvenExtent& extent, const MurvenSurround& surround);
// The surround body (10, 2) around the wardrobe, named type + suffix ("_Schweber", "_Dreher").
CPO_QX* MakeMurvenSurroundBody(CPO_QX* wardrobe, const MurvenSurround& surround, const std::string& name);
// The surround's order line (101, 1): one piece of the article, as wide and high as the surround.
CPO_QX* OrderMurvenSurround(CPO_QX* wardrobe, const MurvenSurround& surround, const std::string& article);

// The outer objects (160, 0) "Aussenobjekt_Links" and (160, 1) "Aussenobjekt_Rechts"; false when the host gives
// either none.
bool MakeMurvenOuterObjects(CPO_QX* wardrobe);

// The surcharge code for the shelves the target count lists beyond those fitted (10595): 101 for one, 102 for more;
// removed when there is no shortfall or when the caller rules the code out.
void WriteMurvenShelfSurchargeCode(CPO_QX* object, bool allowed = true);

#pragma once
// The surcharge shelves of a cabinet: fitting inserts count the surcharge shelves they hold on the cabinet
// (FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L) against the number its article includes
// (FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L). Surplus shelves in a notched or size-reduced carcass are custom-made and
// ordered as such; missing ones give the host's shelf surcharge code.

#include <string>

class CPO_QX;

// The custom-make model number of the object's program ("A0010" when the program gives none).
std::string KessaCustomMakeModel(const CPO_QX* object);

struct KessaShelfFigures {
  long surplus = 0;      // counted minus included shelves
  bool notched = false;  // a notch at the right, the left or the corner
  std::string customModel;
};

KessaShelfFigures ReadKessaShelfFigures(const CPO_QX& cabinet);

// The custom-make position (12, 3) of surplus shelves in a notched carcass, with the depth the carcass lacks.
// False when the host gives no position; true also when there is nothing to order.
bool MakeKessaNotchShelfPosition(CPO_QX* cabinet, const KessaShelfFigures& figures);

// The custom-make positions (80, 0) and (85, 0) of surplus shelves in a carcass narrower or shallower than its
// standard. False when the host gives no position.
bool MakeKessaReducedSizeShelfPositions(CPO_QX* cabinet, const KessaShelfFigures& figures);

// The shelf surcharge code (10595): 101 for one missing shelf, 102 for more; none when nothing is missing or the
// cabinet stands in a host group (class 30012).
void SetKessaShelfSurchargeCode(CPO_QX* cabinet);

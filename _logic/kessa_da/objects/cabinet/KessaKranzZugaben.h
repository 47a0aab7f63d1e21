#pragma once
// The crown side additions of a cabinet in its row: how much wider than the carcass its crown runs at the left and
// the right (features FN_KESSA_KRANZ_ADD_DISX_LINKS_D and _RECHTS_D), by its place in the row and by which of the
// crowns around the joint are soft ("redu" or "diag"), in parts of the outer side thickness. A place the table
// does not know writes neither feature, so they keep their earlier values.

#include <string>

class CPO_QX;

struct KessaRowCrowns {
  std::string left;  // "" without a neighbour
  std::string right;
  std::string own;
};

void SetKessaKranzZugaben(CPO_QX& cabinet, const std::string& rowPlace, double outerSide, const KessaRowCrowns& crowns);

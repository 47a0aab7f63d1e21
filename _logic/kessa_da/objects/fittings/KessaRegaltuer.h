#pragma once
// Steps the two shelf doors share. The hinge side of a shelf door, kept in its feature FN_KESSA_REGALTUER_ANSCHLAG_S: a
// new door takes "R" from its string 10580 when that is exactly "R", else "L"; a flip request (4001184) turns "L" into
// "R" and anything else into "L", once, and is consumed. The hinge text of the door's order line names the side: the
// manufacturer's text "AnschlagTxt", ": " and the side's own text.

#include <string>

class CPO_QX;

// The door's pick cuboid under the shelf door's type id and its second pick polygon, its graphic name, its settled
// hinge side and its body (10, 0) named by the graphic; body is null when the host gives none.
struct ShelfDoorBody {
  std::string graphic;
  std::string side;
  CPO_QX* body = nullptr;
};
ShelfDoorBody BuildShelfDoorBody(CPO_QX& door);
std::string ShelfDoorHingeText(const CPO_QX& door, const std::string& side);

#pragma once
// The row of a KVT wardrobe: the hinged-door and sliding-door wardrobes of the family standing beside it, and the
// strips such a neighbour needs.
// - KessaKvtNeighbourQuery casts a 30 mm ray from a point of the wardrobe (its own coordinates) at the family's
//   hinged-door and sliding-door wardrobes; the gap is the hit distance less the 0.1 mm the ray starts inside.
// - ReadKessaKvtRow finds the left and right neighbour from the back half of the side faces.
// - RelayKessaKvtRearStrips: a rear strip requested beside a sliding-door wardrobe is drawn by the last wardrobe of
//   the row; the wardrobes in between hand the request on, each to the next.
// - MakeKessaKvtStrips (beside a sliding-door wardrobe): the filler-strip position, the distance strips on the
//   sliding side and a rear strip on the other side, or a request for it when a hinged-door wardrobe stands there.
// The strip steps answer false when the host refuses a strip: the wardrobe's evaluation ends there.

#include <initializer_list>
#include <string>

#include "kessa_keys.h"
#include "qx/core/QxTypes.h"

class CPO_QX;

struct KessaKvtNeighbour {
  CPO_QX* object = nullptr;
  double gap = 0.0;
};

KessaKvtNeighbour KessaKvtNeighbourQuery(CPO_QX& wardrobe, const QxPoint& origin, const QxPoint& direction);

struct KessaKvtRow {
  CPO_QX* left = nullptr;
  CPO_QX* right = nullptr;
  bool slidingLeft = false;
  bool slidingRight = false;
  std::string leftCode3;  // the sliding left neighbour's type code 3, which names the right rear strip
};

KessaKvtRow ReadKessaKvtRow(CPO_QX& wardrobe);

bool RelayKessaKvtRearStrips(CPO_QX& wardrobe, const KessaKvtRow& row);

// Where a wardrobe draws its own rear strips: at its origin, or moved towards the front.
struct KessaKvtStripForm {
  double rearStripY = 0.0;
};

bool MakeKessaKvtStrips(CPO_QX& wardrobe, const KessaKvtRow& row, const KessaKvtStripForm& form);

// The type code 5 of an object through the global read: "S" sliding-door, "D" hinged-door wardrobe.
std::string KessaKvtCode5(const CPO_QX& object);

// The placement type the program gives an object ("E" corner, "S" sliding-door, "D" hinged-door, "K", "R").
std::string KessaKvtPlacementType(const CPO_QX* object);

// A part of the wardrobe in its own box (moved towards the front by y) under the graphic name; false when the host
// gives none.
bool MakeKessaKvtPart(CPO_QX& wardrobe, KessaChildId id, const std::string& name, double y = 0.0);

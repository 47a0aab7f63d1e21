/*
 * Builds the crown geometry of a cabinet or shelf unit from one shared scheme.
 * DrawKessaCrownOutline puts lines into the master's drawing: either a straight profile along the
 * top or, for a corner crown, two legs. MakeKessaCrownContainers adds lamp containers as child
 * bodies of the master. With the crown finish it also adds lighting containers in the crown. Both
 * read the situation the master's evaluation gathered and a rules set, kKessaCabinetCrown or
 * kKessaShelfCrown, which supplies counts, junction tests, offsets and outline choices. Container
 * creation stops at the first child the host refuses.
 */
#include "objects/cabinet/KessaKranzContainer.h"

#include <limits>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaText.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// The crown lies 28 mm above the top and reaches 55 mm in front of the carcass; a crown profile is 16 mm high and
// 75 mm deep.
constexpr double kCrownRise = 28.0;
constexpr double kCrownFront = -55.0;
constexpr double kProfileHeight = 16.0;
constexpr double kProfileDepth = 75.0;

constexpr QxPoint kLampSize{50.0, 50.0, 50.0};
constexpr QxPoint kLightSize{397.0, 50.0, 28.0};
// The halves centre a container on its point: 50 / 2 = 25 for a lamp and 397 / 2 = 198.5 for a
// lighting strip.
constexpr double kLampHalf = 25.0;
constexpr double kLightHalf = 198.5;

// The rail pieces of a crown that is not "rect", by crown type (and construction type for "diag").
struct CrownPiece {
  const char* crown;
  const char* construction;  // null: any
  long sub;
  const char* lampRail;
  const char* lightRail;
  bool namedByTypeCode5;
  bool intermediatePiece;  // "Kranz_Zwischenstueck" (360, 0) first, with crown
};

// FindCrownPiece takes the first matching row, so for "diag" the construction decides between sub
// 5 and 6; a "diag" of any other construction, "rect", "rega" and "" find no row.
constexpr CrownPiece kCrownPieces[] = {
    {"redu", nullptr, 3, "Lampenschiene_Redu_", "Beleuchtungsschiene_Redu_", true, false},
    {"ecks", nullptr, 4, "Lampenschiene_Eck", "Beleuchtungsschiene_Eck", false, true},
    {"diag", "ES_DIA", 5, "Lampenschiene_DIA", "Beleuchtungsschiene_DIA", false, false},
    {"diag", "ES_45", 6, "Lampenschiene_ES_45", "Beleuchtungsschiene_ES_45", false, false},
};

const CrownPiece* FindCrownPiece(const KessaCrownSituation& s) {
  for (const CrownPiece& piece : kCrownPieces) {
    if (s.ownCrown == piece.crown && (piece.construction == nullptr || s.construction == piece.construction)) {
      return &piece;
    }
  }
  return nullptr;
}

// A cabinet adds a left junction for a "rect" or "ecks" neighbour and a right one only for "ecks";
// no neighbour ("") adds neither.
bool CabinetLeftJunction(const KessaCrownNeighbour& n) {
  return n.crown == "rect" || n.crown == "ecks";
}

bool CabinetRightJunction(const KessaCrownNeighbour& n) {
  return n.crown == "ecks";
}

// A shelf joins a "rega" neighbour of equal height, or any crowned neighbour equal in height and
// depth; on the right a "rega" neighbour never joins.
bool ShelfLeftJunction(const KessaCrownNeighbour& n) {
  return (n.crown == "rega" && n.sameHeight) || (!n.crown.empty() && n.sameHeight && n.sameDepth);
}

bool ShelfRightJunction(const KessaCrownNeighbour& n) {
  return !n.crown.empty() && n.crown != "rega" && n.sameHeight && n.sameDepth;
}

QxPoint Offset(const QxPoint& p, double dx, double dy, double dz) {
  return {p.x + dx, p.y + dy, p.z + dz};
}

void Line(CPO_QX& master, const QxPoint& from, const QxPoint& to) {
  master.Graphics().AddLine(from, to, 1, -11.0, -1);
}

// The front profile along the top edge: its top and bottom front lines and its back line, and at a free end the
// return to the front.
void DrawStraightOutline(CPO_QX& master, const std::string& rowPlace, double inset) {
  // a moves by -inset and b by +inset in x, so the cabinet's 16 mm inset changes the line's length
  // by 32 mm.
  QxPoint a = Offset(master.GetP5(), -inset, kCrownFront, kCrownRise);
  QxPoint b = Offset(master.GetP6(), inset, kCrownFront, kCrownRise);
  Line(master, a, b);
  // Lowered by the profile height and then moved 75 mm in y, the second and third lines are the
  // profile's lower front and lower back edges.
  a.z -= kProfileHeight;
  b.z -= kProfileHeight;
  Line(master, a, b);
  a.y += kProfileDepth;
  b.y += kProfileDepth;
  Line(master, a, b);
  // "AE" closes both ends, "AE_L" only a and "AE_R" only b; "ZE" and "" draw no return.
  if (KessaOneOf(rowPlace, {"AE", "AE_L"})) Line(master, a, Offset(a, 0, -kProfileDepth, 0));
  if (KessaOneOf(rowPlace, {"AE", "AE_R"})) Line(master, b, Offset(b, 0, -kProfileDepth, 0));
}

// The corner crown: a leg along the back towards the corner and a leg along the right side, each with its two
// profile lines and the lowered line, and the returns at the free ends.
void DrawCornerOutline(CPO_QX& master, const std::string& rowPlace) {
  const double offsetL = master.F_GD(QX_CFT_CL, 0.0);
  const double offsetR = master.F_GD(QX_CFT_CR, 0.0);
  // Example: GetDimY 600 and offsetL 100 give a y offset of 600 - 100 + 20 = 520 for the back leg.
  const double depth = master.GetDimY() - offsetL + 20.0;
  QxPoint a = Offset(master.GetP5(), -16.0, depth, kCrownRise);
  QxPoint b = Offset(master.GetP6(), 0.0, depth, kCrownRise);
  // b's x is set outright rather than offset; with width 900, a.x = -16 and offsetR 100 it is 900
  // - 16 - 100 - 39 = 745.
  b.x = master.GetDimX() + a.x - offsetR - 39.0;
  Line(master, a, b);
  // Unlike the straight outline, this leg moves 75 mm towards negative y before lowering, so its
  // third line is the lowered edge on that side.
  a.y -= kProfileDepth;
  b.y -= kProfileDepth;
  Line(master, a, b);
  a.z -= kProfileHeight;
  b.z -= kProfileHeight;
  Line(master, a, b);
  if (KessaOneOf(rowPlace, {"AE_L", "AE"})) Line(master, a, Offset(a, 0, kProfileDepth, 0));

  // The side leg is shifted by -(offsetR - 20) in x and runs from offsetL + 55 before P7 to 16 mm
  // before P6 in y.
  const double side = -(offsetR - 20.0);
  QxPoint c = Offset(master.GetP7(), side, -(offsetL + 55.0), kCrownRise);
  QxPoint d = Offset(master.GetP6(), side, -16.0, kCrownRise);
  Line(master, c, d);
  c.x -= kProfileDepth;
  d.x -= kProfileDepth;
  Line(master, c, d);
  c.z -= kProfileHeight;
  d.z -= kProfileHeight;
  Line(master, c, d);
  if (KessaOneOf(rowPlace, {"AE_R", "AE"})) Line(master, d, Offset(d, kProfileDepth, 0, 0));
}

// Containers of the master: small ones at a place, or pieces with the master's size at its origin.
class Containers {
 public:
  explicit Containers(CPO_QX* master) : master_(master) {}

  // Both return false when Make gives no child, which the caller turns into stopping; Whole sizes
  // the body to the master's dimensions at its origin.
  bool At(KessaChildId id, const char* name, const QxPoint& size, const QxPoint& pos) const {
    return GeometryRecord{KessaBox{size, pos, {}}, name}.Make(master_, id) != nullptr;
  }
  bool Whole(KessaChildId id, const std::string& name) const {
    return GeometryRecord{KessaBox{master_->GetDim(), {}, {}}, name}.Make(master_, id) != nullptr;
  }

 private:
  CPO_QX* master_;
};

}  // namespace

std::string KessaCrownType(const CPO_QX* object) {
  if (object == nullptr) return "";
  return GetQxInfoCenter()->CtpTableGetInfoValue(object, CTP_KESSA_KRANZTYPE_S, std::string(), "", "", false);
}

// Cabinet: 1 container up to and including 500 mm width, 3 up to 1000 mm and 5 beyond; lighting
// needs at least 400 mm.
const KessaCrownRules kKessaCabinetCrown{
    .threeAbove = 500.0,
    .fiveAbove = 1000.0,
    .standardNeedsRectCrown = true,
    .minLightingWidth = 400.0,
    .leftJunction = CabinetLeftJunction,
    .rightJunction = CabinetRightJunction,
    .lampLeftX = -33.0,
    .lampRightInset = 17.0,
    .lightLeftX = -206.5,
    .lightRightInset = 206.5,
    .outlineClearsDrawing = false,
    .outlineByCrownType = true,
    .outlineInset = 16.0,
};

// Shelf: fiveAbove is infinite, so at most 3 containers (above 1000 mm). Every crown type counts
// as standard. The outline replaces the drawing and is always the straight one without inset.
const KessaCrownRules kKessaShelfCrown{
    .threeAbove = 1000.0,
    .fiveAbove = std::numeric_limits<double>::infinity(),
    .standardNeedsRectCrown = false,
    .minLightingWidth = 0.0,
    .leftJunction = ShelfLeftJunction,
    .rightJunction = ShelfRightJunction,
    .lampLeftX = -25.0,
    .lampRightInset = 25.0,
    .lightLeftX = -198.5,
    .lightRightInset = 198.5,
    .outlineClearsDrawing = true,
    .outlineByCrownType = false,
    .outlineInset = 0.0,
};

void DrawKessaCrownOutline(CPO_QX& master, const KessaCrownSituation& s, const KessaCrownRules& rules) {
  // Reset clears everything drawn on the master before, which only the shelf rules ask for.
  if (rules.outlineClearsDrawing) master.Graphics().Reset();
  // With the cabinet rules only "rect" draws the straight outline and "ecks" the corner one, while
  // "redu", "diag", "rega" and "" draw nothing.
  if (!rules.outlineByCrownType || s.ownCrown == "rect") {
    DrawStraightOutline(master, s.rowPlace, rules.outlineInset);
  } else if (s.ownCrown == "ecks") {
    DrawCornerOutline(master, s.rowPlace);
  }
}

bool MakeKessaCrownContainers(CPO_QX* master, const KessaCrownSituation& s, const KessaCrownRules& rules) {
  const Containers containers(master);
  const double width = master->GetDimX();
  const double height = master->GetDimZ();
  // With the crown finish, lamps sit 28 mm above the top and at y -55; without it, they sit on the
  // top at y 0.
  const double z = s.withCrown ? height + kCrownRise : height;
  const double y = s.withCrown ? kCrownFront : 0.0;
  // Example: width 900 with the cabinet rules gives count 3 and step 900 / 4 = 225, so lamp
  // centres at 225, 450 and 675, placed at x 200, 425 and 650.
  const long count = width > rules.fiveAbove ? 5 : (width > rules.threeAbove ? 3 : 1);
  const double step = width / static_cast<double>(count + 1);
  const bool standard = !rules.standardNeedsRectCrown || s.ownCrown == "rect";
  // The shelf rules never look up a piece, so a shelf always takes the standard branch.
  const CrownPiece* piece = rules.standardNeedsRectCrown ? FindCrownPiece(s) : nullptr;
  // Only the "redu" row appends typeCode5 to its rail names.
  const std::string pieceSuffix = piece != nullptr && piece->namedByTypeCode5 ? s.typeCode5 : "";

  if (standard) {
    for (long i = 0; i < count; ++i) {
      const QxPoint pos{step * static_cast<double>(i + 1) - kLampHalf, y, z};
      // A refusal returns at once, so no later lamp, junction or lighting container is made.
      if (!containers.At({300, i}, "LampenContainer", kLampSize, pos)) return false;
    }
    // Junction lamps sit at lampLeftX before the left end and at lampRightInset back from the
    // right end: -33 and width - 17 for the cabinet.
    if (rules.leftJunction(s.left) &&
        !containers.At(CHILD_PART_350_1, "LampenContainer", kLampSize, {rules.lampLeftX, y, z})) {
      return false;
    }
    if (rules.rightJunction(s.right) &&
        !containers.At({350, 2}, "LampenContainer", kLampSize, {width - rules.lampRightInset, y, z})) {
      return false;
    }
  } else if (piece != nullptr) {
    // The "ecks" intermediate piece comes only with the crown finish and is made before its lamp
    // rail; both span the master's whole size.
    if (piece->intermediatePiece && s.withCrown && !containers.Whole({360, 0}, "Kranz_Zwischenstueck")) return false;
    if (!containers.Whole({350, piece->sub}, piece->lampRail + pieceSuffix)) return false;
  }

  // Without the crown finish no lighting is made, and the result is true.
  if (!s.withCrown) return true;
  // Lighting centres share the lamp step points: for width 900 at x 26.5, 251.5 and 476.5. A
  // "rect" cabinet under 400 mm gets no lighting at all, since it has no rail piece either.
  if (standard && width >= rules.minLightingWidth) {
    for (long i = 0; i < count; ++i) {
      const QxPoint pos{step * static_cast<double>(i + 1) - kLightHalf, kCrownFront, height};
      if (!containers.At({400, i}, "BeleuchtungsContainer", kLightSize, pos)) return false;
    }
    if (rules.leftJunction(s.left) &&
        !containers.At({450, 1}, "BeleuchtungsContainer", kLightSize, {rules.lightLeftX, kCrownFront, height})) {
      return false;
    }
    if (rules.rightJunction(s.right) && !containers.At({450, 2}, "BeleuchtungsContainer", kLightSize,
                                                       {width - rules.lightRightInset, kCrownFront, height})) {
      return false;
    }
  } else if (piece != nullptr) {
    // The light rail uses the same sub as the lamp rail, so for example "ecks" gives {450, 4}
    // beside {350, 4}.
    if (!containers.Whole({450, piece->sub}, piece->lightRail + pieceSuffix)) return false;
  }
  return true;
}

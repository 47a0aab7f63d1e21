#pragma once
// The drop of the KVT wardrobes (hinged-door, sliding-door, hall wardrobe unit): the host's base-and-attachment
// placement puts the wardrobe beside the object under the drop point, then the wardrobe kind's correction table moves
// it by fixed amounts that depend on the drop side, the placement types of the wardrobe and of the hit object, the
// program and the frame surrounds. Rules that look at the hit object apply only when there is one.
//
// A table row applies when its test holds; it may leave a trace note, then moves the wardrobe by the moves given for
// the drop side (left 4, right 8, or any other side), in order; a row that ends the corrections stops the table and
// leaves out the frame-surround offsets.

#include <array>
#include <span>
#include <string>

#include "objects/cabinet/KessaDropKorrekturen.h"

class CPO_QX;

struct KessaKvtDropSituation {
  CPO_QX* wardrobe = nullptr;
  CPO_QX* hit = nullptr;
  long side = 0;
  std::string program;
  std::string placement;        // the wardrobe's placement type
  std::string hitPlacement;     // "" without a hit
  std::string hitConstruction;  // "" without a hit
  long hitCornerSliding = 0;    // the hit corner wardrobe has a sliding-door wardrobe beside it
  long hitType = 0;             // 0 without a hit

  bool Huzi() const { return program == "HUZI"; }
  bool Corner() const { return placement == "E"; }
  bool HitIs(const char* hitPlacementType) const { return hit != nullptr && hitPlacement == hitPlacementType; }
};

struct KessaKvtDropMove {
  KessaDropMove axis = KessaDropMove::kLeftRight;
  double (*amount)(const KessaKvtDropSituation&) = nullptr;  // null: no move
};
using KessaKvtDropMoves = std::array<KessaKvtDropMove, 2>;

struct KessaKvtDropRule {
  bool (*applies)(const KessaKvtDropSituation&);
  KessaKvtDropMoves left{};
  KessaKvtDropMoves right{};
  KessaKvtDropMoves other{};
  void (*note)(const KessaKvtDropSituation&) = nullptr;
  bool ends = false;
};

struct KessaKvtDropForm {
  std::span<const KessaKvtDropRule> rules;
  // The hinged-door wardrobe falls back on the host's standard master drop when the placement fails.
  bool masterDropFallback = false;
  bool frameSurroundOffsets = true;
};

bool KessaKvtDrop(CPO_QX& wardrobe, long mode, double matrix[4][4], const KessaKvtDropForm& form);

// Amounts of the tables.
template <int N>
double KessaKvtMm(const KessaKvtDropSituation&) {
  return N;
}
// The filler-strip offset of a type code 3, from the hit object's or the wardrobe's own type code.
double KessaKvtHitFillerOffset(const KessaKvtDropSituation& s);
double KessaKvtOwnFillerOffset(const KessaKvtDropSituation& s);
double KessaKvtMinusHitFillerOffset(const KessaKvtDropSituation& s);

// A hinged-door corner wardrobe (or hall wardrobe unit) dropped beside a sliding-door wardrobe: the sliding doors of
// a "Q4_ST" wardrobe stand 16 mm in front of its carcass, of any other 52 mm.
bool KessaKvtCornerBesideSliding(const KessaKvtDropSituation& s);
double KessaKvtCornerDoorOffset(const KessaKvtDropSituation& s);
// A hinged-door wardrobe dropped at a corner wardrobe that has a sliding-door wardrobe beside it.
bool KessaKvtHingedAtSlidingCorner(const KessaKvtDropSituation& s);

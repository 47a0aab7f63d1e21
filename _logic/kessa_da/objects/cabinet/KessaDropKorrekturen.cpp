/*
 * Filters a piece's correction table against the drop situation and moves the piece once for each
 * row whose side, both construction types and hit class all match.
 */
#include "objects/cabinet/KessaDropKorrekturen.h"

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

namespace {

bool Matches(const char* wanted, const std::string& value) {
  return wanted == nullptr || value == wanted;
}

bool HitMatches(long wanted, const CPO_QX* hit) {
  // kAnyOrNoHit accepts even a missing hit object, while kAnyHit and a type id both need one.
  if (wanted == KessaDropCorrection::kAnyOrNoHit) return true;
  if (hit == nullptr) return false;
  return wanted == KessaDropCorrection::kAnyHit || hit->GetTypeId() == wanted;
}

}  // namespace

std::string KessaConstructionType(const CPO_QX* object) {
  return object == nullptr ? "" : object->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "");
}

void ApplyKessaDropCorrections(CPO_QX& piece, std::span<const KessaDropCorrection> table, const std::string& moving,
                               const std::string& standing, long side, const CPO_QX* hit) {
  for (const KessaDropCorrection& row : table) {
    if (row.side != side || !Matches(row.moving, moving) || !Matches(row.standing, standing) ||
        !HitMatches(row.hit, hit)) {
      continue;
    }
    // Rows do not exclude one another, so two matching rows add their distances in table order.
    if (row.move == KessaDropMove::kLeftRight) {
      piece.MovePOLeftRight(row.distance);
    } else {
      piece.MovePOFrontBack(row.distance);
    }
  }
}

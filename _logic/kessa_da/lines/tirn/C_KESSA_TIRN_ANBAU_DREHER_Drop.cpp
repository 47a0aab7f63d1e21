// The drop of the attachable TIRN wardrobe: the host's base-and-attachment drop places it, then construction-type
// corrections shift it by one middle side (16 mm) sideways or along its depth.

#include <string>
#include <string_view>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaGaEvaluation.h"
#include "kessa_keys.h"
#include "lines/tirn/C_KESSA_TIRN_ANBAU_DREHER.h"
#include "qx/jt/CJtAlignAndDrop.h"

namespace {

constexpr double kShift = 16.0;
// A wardrobe deeper than this standing beside a shelf-type ("RT...") element is set in by one middle side.
constexpr double kShallowDepth = 394.1;
constexpr long kLeft = 4;
constexpr long kRight = 8;

enum class Along { kWidth, kDepth };

// One correction after the drop: it applies when the drop side matches and, where given, the construction type of
// the object dropped on (standing), of the dropped wardrobe (moving) and the type of the object dropped on.
struct ShiftRule {
  std::string_view standing;
  std::string_view moving;
  long side;
  long hitType;
  Along along;
  double distance;
};

constexpr ShiftRule kShiftRules[] = {
    {"QAGE_L", "", kLeft, 0, Along::kDepth, kShift},
    {"QAGE_R", "", kRight, 0, Along::kDepth, kShift},
    {"", "QAGE_R", kLeft, 0, Along::kWidth, -kShift},
    {"", "QAGE_R", kRight, TYPEID_SCH_REGAL, Along::kWidth, kShift},
    {"", "QAGE_L", kLeft, TYPEID_SCH_REGAL, Along::kWidth, -kShift},
    {"", "QAGE_L", kRight, TYPEID_TIRN_ANBAU_DREHER, Along::kDepth, kShift},
    {"", "QAGE_L", kRight, TYPEID_SCH_REGAL, Along::kWidth, kShift},
};

// A rule that names the type of the object dropped on needs that object: without one it does not apply.
bool Applies(const ShiftRule& rule, const std::string& standing, const std::string& moving, long side,
             const CPO_QX* hit) {
  if (rule.side != side) return false;
  if (!rule.standing.empty() && rule.standing != standing) return false;
  if (!rule.moving.empty() && rule.moving != moving) return false;
  return rule.hitType == 0 || (hit != nullptr && hit->GetTypeId() == rule.hitType);
}

// Sideways towards the object dropped on for a left drop (+), away from it for a right drop (-); 0 otherwise.
double Sideways(long side, double distance) {
  if (side == kLeft) return distance;
  if (side == kRight) return -distance;
  return 0.0;
}

void Move(CPO_QX& wardrobe, Along along, double distance) {
  if (along == Along::kWidth) {
    wardrobe.MovePOLeftRight(distance);
  } else {
    wardrobe.MovePOFrontBack(distance);
  }
}

}  // namespace

bool C_KESSA_TIRN_ANBAU_DREHER::SetAlignByDrop(long mode, double matrix[4][4]) {
  const GaSides sides = GaReadSides(*this);
  const std::string moving = F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  const std::string group = GetStringLocal(ATTR_ALIGN_GROUP, "");
  const long side = KessaDropSide();
  const CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(this);
  DelString(ATTR_STRING_21201);
  if (!CJtAlignAndDrop::GA_SetAlignByDrop(this, mode, matrix, sides.outer, sides.middle, group)) return false;

  const std::string standing = hit != nullptr ? hit->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) : "";
  const bool besideShelfType = standing.rfind("RT", 0) == 0 && moving.rfind('Q', 0) == 0 && GetDimY() > kShallowDepth;
  if (const double sideways = Sideways(side, kShift); sideways != 0.0) {
    if (besideShelfType) MovePOLeftRight(sideways);
    if (InfoConstantL(this, "ANBAU_VERHINDERN") == 1) MovePOLeftRight(-sideways);
  }
  for (const ShiftRule& rule : kShiftRules) {
    if (Applies(rule, standing, moving, side, hit)) Move(*this, rule.along, rule.distance);
  }
  return true;
}

#include "objects/cabinet/KessaKranzZugaben.h"

#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"

namespace {

// One cell of the table: the left and right addition as a part of the outer side; kKeep leaves a side as it is.
constexpr double kKeep = -1.0;
struct Addition {
  double left;
  double right;
};
constexpr Addition kNone{kKeep, kKeep};

// The rules apply from left to right, a later one overwriting an earlier one.
struct PlaceRule {
  const char* place;
  Addition first;
  Addition leftSoft;
  Addition rightSoft;
  Addition ownSoft;
};

constexpr PlaceRule kRules[] = {
    {"ZE", {0.5, 0.5}, {1.0, kKeep}, {kKeep, 1.0}, {0.0, 0.0}},
    {"AE", {1.0, 1.0}, kNone, kNone, kNone},
    {"AE_R", {0.5, 1.0}, {1.0, kKeep}, kNone, {0.0, 1.0}},
    {"AE_L", {1.0, 0.5}, kNone, {kKeep, 1.0}, {1.0, 0.0}},
};

bool IsSoft(const std::string& crown) {
  return crown == "redu" || crown == "diag";
}

void Apply(const Addition& addition, double& left, double& right) {
  if (addition.left != kKeep) left = addition.left;
  if (addition.right != kKeep) right = addition.right;
}

}  // namespace

void SetKessaKranzZugaben(CPO_QX& cabinet, const std::string& rowPlace, double outerSide,
                          const KessaRowCrowns& crowns) {
  for (const PlaceRule& rule : kRules) {
    if (rowPlace != rule.place) continue;
    double left = kKeep;
    double right = kKeep;
    Apply(rule.first, left, right);
    if (IsSoft(crowns.left)) Apply(rule.leftSoft, left, right);
    if (IsSoft(crowns.right)) Apply(rule.rightSoft, left, right);
    if (IsSoft(crowns.own)) Apply(rule.ownSoft, left, right);
    cabinet.F_SD(FN_KESSA_KRANZ_ADD_DISX_LINKS_D, left * outerSide);
    cabinet.F_SD(FN_KESSA_KRANZ_ADD_DISX_RECHTS_D, right * outerSide);
    return;
  }
}

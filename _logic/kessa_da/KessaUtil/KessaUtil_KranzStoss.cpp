// Crown joints of a row of base-and-attachment cabinets: a crown piece is at most 1991 mm long, so the crown of a
// row is cut after the cabinet at which the running length would pass that; the cabinet carries the joint mark.
#include <set>
#include <string>
#include <vector>

#include "KessaUtil/KessaFormType.h"
#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "kessa_keys.h"

namespace {

constexpr double kMaxCrownPiece = 1991.0;
constexpr double kFormTypeAllowance = 30.0;
constexpr double kJointMark = 0.1;

bool IsRowCabinet(const CPO_QX* object) {
  return object != nullptr && (object->GetTypeId() == TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA ||
                               object->GetTypeId() == TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA);
}

bool StartsStraight(const CPO_QX& object) {
  return object.F_GL(FN_KESSA_KRANZANSCHLUSS_KRANZSTUECK_GERADE_START_L, 0, 0, false, false) == 1;
}

// The row the cabinet's crown runs along, leftmost first: to the left up to a cabinet where the crown starts
// straight, to the right while the neighbours continue it.
std::vector<CPO_QX*> CrownRow(CPO_QX* cabinet) {
  std::vector<CPO_QX*> left;
  std::set<std::string> visited;
  for (CPO_QX* current = cabinet; visited.insert(current->GetGUID()).second;) {
    if (StartsStraight(*current)) break;
    CPO_QX* neighbour = FirstVolumeNeighbour(current, kVolumeNeighboursLeft);
    if (!IsRowCabinet(neighbour)) break;
    left.push_back(neighbour);
    current = neighbour;
  }
  std::vector<CPO_QX*> row(left.rbegin(), left.rend());
  row.push_back(cabinet);

  visited.clear();
  for (CPO_QX* current = cabinet; visited.insert(current->GetGUID()).second;) {
    CPO_QX* neighbour = FirstVolumeNeighbour(current, kVolumeNeighboursRight);
    if (!IsRowCabinet(neighbour)) break;
    const std::string formType = KessaFormType(*neighbour);
    if (formType != "1" && !(formType.empty() && !StartsStraight(*neighbour))) break;
    row.push_back(neighbour);
    current = neighbour;
  }
  return row;
}

// The crown length along a row member: its width with both overhangs; along the free side of a corner cabinet (form
// type "1") for the first member, along its front for the others.
double CrownLength(const CPO_QX& member, bool first) {
  const std::string formType = KessaFormType(member);
  const double startShift = member.F_GD(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_SP_D, 0.0, 0, false, false);
  const double endShift = member.F_GD(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_EP_D, 0.0, 0, false, false);
  if (formType.empty()) return startShift + endShift + member.GetDimX();
  if (formType != "1") return 0.0;
  if (first) return member.GetDimY() - member.F_GD(QX_CFT_CL, 0.0, 0, false, false) + kFormTypeAllowance + endShift;
  return member.GetDimX() - member.F_GD(QX_CFT_CR, 0.0, 0, false, false) + kFormTypeAllowance + startShift;
}

}  // namespace

void KessaUtil::SetzeKranzStosspositionOffset(CPO_QX* cabinet) {
  cabinet->FeatureDelFeature(FN_KESSA_KRANZANSCHLUSS_STOSS_KORREKTUR_D);
  const std::string formType = KessaFormType(*cabinet);
  if (!formType.empty() && formType != "1") return;

  const std::vector<CPO_QX*> row = CrownRow(cabinet);
  std::vector<double> lengths;
  for (std::size_t j = 0; j < row.size(); ++j) lengths.push_back(CrownLength(*row[j], j == 0));

  double sum = 0.0;
  for (std::size_t j = 0; j < row.size(); ++j) {
    sum += lengths[j];
    const double next = j + 1 < lengths.size() ? lengths[j + 1] : 0.0;
    if (sum + next <= kMaxCrownPiece) continue;
    sum = 0.0;
    if (row[j]->GetGUID() == cabinet->GetGUID()) cabinet->F_SD(FN_KESSA_KRANZANSCHLUSS_STOSS_KORREKTUR_D, kJointMark);
  }
}

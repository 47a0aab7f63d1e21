// How a row element stands against its neighbours: join codes, room for the outer sides, full support from below,
// free shelf sides and front-flush shelves.
#include <cmath>
#include <string>
#include <vector>

#include "KessaUtil/KessaCoveredLength.h"
#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr long kJoinNone = 0;
constexpr long kJoinSharedMiddleSide = 1;
constexpr long kJoinOwnMiddleSides = 2;
constexpr long kJoinGap = 3;
constexpr long kJoinOverlap = 99;
constexpr double kOverlapTolerance = 0.001;

double MiddleSide(const CPO_QX& object) {
  return object.F_GD(FN_QX_GA_MASTERPO_MITTELSEITEN_STAERKE_D, 0.0, 0, false, false);
}

double OuterSide(const CPO_QX& object) {
  return object.F_GD(FN_QX_GA_MASTERPO_AUSSENSEITEN_STAERKE_D, 0.0, 0, false, false);
}

// One side's join: the connection depths facing each other, the clear space between the two elements.
struct JoinSide {
  const CPO_QX* neighbour = nullptr;
  double ownDepth = 0.0;
  double neighbourDepth = 0.0;
  double distance = 0.0;
};

// A full join needs equal connection depths, middle-side thicknesses and heights, neither form
// type "2", and not two built-in shelf elements. It then expects one middle side between the
// elements; otherwise it expects both. Example: middles 19 and 16, not a full join, so 35 is
// expected. A distance of 35 gives 2, 30 gives 99 and 40 gives 3.
long JoinCode(const CPO_QX& object, const JoinSide& side) {
  if (side.neighbour == nullptr) return kJoinNone;
  const CPO_QX& neighbour = *side.neighbour;
  const double middle = MiddleSide(object);
  const double neighbourMiddle = MiddleSide(neighbour);
  const bool fullJoin = CQxMath3D::Equal(side.neighbourDepth, side.ownDepth, CQxMath3D::EpsilonMed) &&
                        CQxMath3D::Equal(middle, neighbourMiddle, CQxMath3D::EpsilonMed) &&
                        CQxMath3D::Equal(object.GetDimZ(), neighbour.GetDimZ(), CQxMath3D::EpsilonMed) &&
                        object.F_GS(QX_CFT, "", 0, false, false) != "2" &&
                        neighbour.F_GS(QX_CFT, "", 0, false, false) != "2" &&
                        !(object.GetTypeId() == TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA &&
                          neighbour.GetTypeId() == TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA);
  if (fullJoin) {
    if (CQxMath3D::Equal(side.distance, middle, CQxMath3D::EpsilonMed)) return kJoinSharedMiddleSide;
    return CQxMath3D::IsLesserNotEqual(side.distance, middle, kOverlapTolerance) ? kJoinOverlap : kJoinGap;
  }
  const double both = middle + neighbourMiddle;
  if (CQxMath3D::Equal(side.distance, both, CQxMath3D::EpsilonMed)) return kJoinOwnMiddleSides;
  return CQxMath3D::IsLesserNotEqual(side.distance, both, kOverlapTolerance) ? kJoinOverlap : kJoinGap;
}

// The free-side ray of a shelf: free when no cabinet is hit within 16 mm of the origin (searched up to 60 mm).
bool SideIsFree(CPO_QX* shelf, const QxPoint& origin, const QxPoint& direction) {
  CQxMc* mc = GetQxMc();
  // Without a host object there is nothing to hit, so every side reads as free.
  if (mc == nullptr) return true;
  mc->TouchInfoSetFilter(TOUCH_FILTER_10, TYPEID_SCHRANK, 0L);
  QxPoint hit;
  double distance = 60.0;
  const CPO_QX* found = mc->TouchInfoGetIntersectionLineWithPoly(shelf, origin, direction, hit, distance, 1, "");
  return found == nullptr || distance > 16.0;
}

}  // namespace

void KessaUtil::PruefeKessaGrundAnbauSituation(CPO_QX* object) {
  // A missing left or right connection depth falls back to the object's own depth (DimY), so an
  // unset feature counts as full depth.
  const double ownDepthLeft = object->F_GD(QX_CFT_CL, object->GetDimY(), 0, false, false);
  const double ownDepthRight = object->F_GD(QX_CFT_CR, object->GetDimY(), 0, false, false);

  JoinSide left;
  if (CPO_QX* neighbour = FirstVolumeNeighbour(object, kVolumeNeighboursLeft)) {
    // The left distance is the neighbour's P2 taken into this object's frame, negated: a neighbour
    // corner at x = -19 gives a distance of 19.
    left = {neighbour, ownDepthLeft, neighbour->F_GD(QX_CFT_CR, neighbour->GetDimY(), 0, false, false),
            -InObjectFrame(*object, neighbour->GetP2w()).x};
  }
  JoinSide right;
  if (CPO_QX* neighbour = FirstVolumeNeighbour(object, kVolumeNeighboursRight)) {
    // Mirrors the left side: this object's P2 is taken into the right neighbour's frame, so both
    // distances are measured the same way round.
    right = {neighbour, ownDepthRight, neighbour->F_GD(QX_CFT_CL, neighbour->GetDimY(), 0, false, false),
             -InObjectFrame(*neighbour, object->GetP2w()).x};
  }
  // Each side gets a code even without a neighbour (0), so both features are always rewritten and
  // no stale code survives.
  const long leftCode = JoinCode(*object, left);
  const long rightCode = JoinCode(*object, right);
  object->F_SL(FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L, leftCode);
  object->F_SL(FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_RECHTS_L, rightCode);
  // Either side overlapping is enough for red-box entry "10"; a gap alone adds no entry here.
  if (leftCode == kJoinOverlap || rightCode == kJoinOverlap) object->RedBoxAddEntry("10");
}

void KessaUtil::AnbauPlatzierungGlobalGA(CPO_QX* object) {
  // Only objects whose global role attribute is "G" are checked; every other object returns at
  // once.
  if (object->GetStringGlobal(ATTR_GA_ROLE, "", 0) != "G") return;
  CPO_QX* neighbour = FirstVolumeNeighbour(object, kVolumeNeighboursLeft);
  if (neighbour == nullptr) return;
  CPO_QX* top = JtTools::SearchHighestPo(object, 1, 0, 0, false);
  // The gap is measured in the frame of the highest object found from this one, or in the object's
  // own frame when none is found.
  if (top == nullptr) top = object;
  // Only a neighbour corner at or left of the origin leaves a gap to measure; one further right is no case here.
  const double x = InObjectFrame(*top, neighbour->GetP2w()).x;
  if (x > 0) return;
  const double gap = std::fabs(x);
  // Flags when the gap, plus 0.002, is still short of the two outer sides together. Example: sides
  // 19 and 19 and gap 30 give 30.002 < 38, so entry "10" is added; a gap of 38 adds nothing.
  if (CQxMath3D::Lesser(gap + 0.002, OuterSide(*object) + OuterSide(*neighbour), 0.001)) {
    object->RedBoxAddEntry("10");
  }
}

bool KessaUtil::AnbauNachbarGueltig(CPO_QX* object, std::string feature) {
  // A missing feature reads as -1 and counts as valid, as do codes 0, 1 and 2; only gap and
  // overlap fail.
  const long code = object->F_GL(feature, -1, 0, false, false);
  return code != kJoinGap && code != kJoinOverlap;
}

void KessaUtil::PruefeObElementVollflaechigAufliegend(CPO_QX* object) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr) return;
  const double width = object->GetDimX();
  // Only shelf elements are searched, so any other object underneath does not count as support.
  mc->TouchInfoSetFilter(TYPEID_BEIMOEBEL_REGALELEMENT, 0L);
  const long contacts =
      mc->TouchInfoGetRectangleInfo(object, object->GetP1(), object->GetP4(), object->GetP3(), 3, nullptr, "");
  std::vector<KessaSpan> supports;
  for (long i = 0; i < contacts; ++i) {
    CPolyline polyline;
    double depthFrom = 0.0, depthTo = 0.0, from = 0.0, to = 0.0;
    // Contacts for which the host returns no object add no span.
    if (mc->TouchInfoGetRectangleContactdata(i, &polyline, 0, depthFrom, depthTo, from, to) == nullptr) continue;
    supports.push_back({from, to});
  }
  const double covered = KessaCoveredLength(supports, width);
  // Red-box entry "49" is added only when the covered length is less than the full width, so
  // partial support is flagged.
  if (width > covered) object->RedBoxAddEntry("49");
}

long KessaUtil::RegalCheckForAnbauLinksRechts(CPO_QX* object) {
  if (object == nullptr) return 0;
  long free = 0;
  // Bit 1 marks a free left side and bit 2 a free right side: 0 means both are blocked, 3 means
  // both are free.
  if (SideIsFree(object, {0.0, 1.0, 150.0}, {-1, 0, 0})) free += 1;
  if (SideIsFree(object, {object->GetDimX(), 1.0, 150.0}, {1, 0, 0})) free += 2;
  return free;
}

bool KessaUtil::CheckIfRegalKranzLinksFrontBuendig(CPO_QX* object) {
  // The ray starts at y = -10 instead of the side check's y = 1; a null object gives false.
  return object != nullptr && SideIsFree(object, {0.0, -10.0, 150.0}, {-1, 0, 0});
}

bool KessaUtil::CheckIfRegalKranzRechtsFrontBuendig(CPO_QX* object) {
  return object != nullptr && SideIsFree(object, {object->GetDimX(), -10.0, 150.0}, {1, 0, 0});
}

#include "objects/global/KessaGlobalGaDrop.h"

#include <optional>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalPlacement.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/diag/Zorbik.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/CQxCabFormTools.h"

namespace {

constexpr char kStripConstant[] = "ABSTAND_DISTANZLEISTE_DREHER_SCHWEBER";
// The drop side that lets the pick point decide.
constexpr long kDropByPickPoint = 2048;
// The align-table variant of a base-and-attachment unit.
constexpr long kAlignVariant = 11;

// What the corrections read of the drop: the side, the pick point in the hit's coordinates and whether the unit
// comes from the catalogue (placer type 0).
struct DropContext {
  long side;
  QxPoint pick;
  bool catalogue;
};

DropContext ReadDropContext(const CPO_QX& unit) {
  return {KessaDropSide(), GetQxMc()->PickGetPickPointLocal(), unit.GetLongLocal(ATTR_PLACER_TYPE, -1) == 0};
}

double Offset(const CPO_QX& object, const char* name) {
  return object.F_GD(name, object.GetDimY(), 0, false, false);
}

bool SameLength(double a, double b) {
  return CQxMath3D::Equal(a, b, CQxMath3D::EpsilonMed);
}

bool SameHeight(const CPO_QX& a, const CPO_QX& b) {
  return SameLength(a.GetDimZ(), b.GetDimZ());
}

// The side a catalogue drop asks for by its pick point: against the middle of a hit without cabinet form type (only
// when the drop side leaves it to the pick point), else towards the nearer lower front corner.
struct PickSides {
  bool left = false;
  bool right = false;
};

PickSides SidesFromPickPoint(const DropContext& drop, const CPO_QX& hit) {
  PickSides sides;
  if (!drop.catalogue) return sides;
  if (KessaFormType(hit).empty()) {
    if (drop.side != kDropByPickPoint) return sides;
    sides.right = drop.pick.x > hit.GetDimX() / 2;
    sides.left = drop.pick.x < hit.GetDimX() / 2;
    return sides;
  }
  const CQxCabFormTools corners(&hit);
  const double toLeft = CQxMath3D::Betrag(CQxMath3D::GetVector(drop.pick, corners.GetLeftLowerFrontPoint()));
  const double toRight = CQxMath3D::Betrag(CQxMath3D::GetVector(drop.pick, corners.GetRightLowerFrontPoint()));
  sides.left = toRight > toLeft;
  sides.right = !sides.left;
  return sides;
}

// The hinged-door unit attached to the right of the hit: by its outer side beside a corner unit of type "2", by 22
// (the shelf element's open side) or 6 beside a built-in shelf element.
void CorrectUnitRightOfHit(CPO_GA_MASTERPO& unit, const CPO_QX& hit, bool offsetsMatch) {
  if (hit.GetTypeId() == TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA && KessaFormType(hit) == "2" && SameHeight(unit, hit) &&
      offsetsMatch) {
    unit.MovePOLeftRight(unit.GetAussenseitenStaerke());
  } else if (hit.GetTypeId() == TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA) {
    unit.MovePOLeftRight(SameHeight(unit, hit) && offsetsMatch ? 22.0 : 6.0);
  }
}

void CorrectUnitLeftOfHit(CPO_GA_MASTERPO& unit, const CPO_QX& hit, bool offsetsMatch) {
  const std::string formType = KessaFormType(unit);
  if (hit.GetTypeId() == TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA && formType == "2" && SameHeight(unit, hit) &&
      offsetsMatch) {
    unit.MovePOFrontBack(unit.GetAussenseitenStaerke());
  } else if (hit.GetTypeId() == TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA) {
    if (KessaIsCornerFormType(formType)) {
      unit.MovePOFrontBack(6.0);
    } else {
      unit.MovePOLeftRight(-6.0);
    }
  }
}

// The shelf element attached beside a hinged-door unit: 6 back to the left on its right; on its left 16 to the left
// where height and left offsets agree, else 6 to the right.
void CorrectElementRightOfHit(CPO_GA_MASTERPO& element, const CPO_QX& hit) {
  if (hit.GetTypeId() == TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA) element.MovePOLeftRight(-6.0);
}

void CorrectElementLeftOfHit(CPO_GA_MASTERPO& element, const CPO_QX& hit, bool offsetsMatch) {
  if (hit.GetTypeId() != TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA) return;
  element.MovePOLeftRight(SameHeight(element, hit) && offsetsMatch ? -16.0 : 6.0);
}

// Aligns the unit's depth to the hit's connection offsets on a side drop (a catalogue drop only in the hit's front
// half) and runs it at once.
void AlignDepth(CPO_GA_MASTERPO& unit, const CPO_QX& hit, const DropContext& drop, KessaGlobalGaDropKind kind) {
  const bool element = kind == KessaGlobalGaDropKind::kShelfElement;
  if (element && hit.GetTypeId() != TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA) return;
  if (drop.catalogue && !(drop.pick.y < hit.GetDimY() / 2)) return;
  if (drop.side == CJtAlignAndDrop::kDropLeft) {
    const double d = Offset(unit, QX_CFT_CR) - Offset(hit, QX_CFT_CL);
    if (!element && KessaIsCornerFormType(KessaFormType(unit))) {
      unit.MovePOLeftRight(d);
    } else {
      unit.MovePOFrontBack(d);
    }
    unit.HSRun(0);
  } else if (drop.side == CJtAlignAndDrop::kDropRight) {
    unit.MovePOFrontBack(Offset(unit, QX_CFT_CL) - Offset(hit, QX_CFT_CR));
    unit.HSRun(0);
  }
}

// The corrections after the host attached the unit to the hit as a row element.
void CorrectAttachment(CPO_GA_MASTERPO& unit, const CPO_QX& hit, KessaGlobalGaDropKind kind) {
  const bool element = kind == KessaGlobalGaDropKind::kShelfElement;
  const DropContext drop = ReadDropContext(unit);
  // The unit's left offset against the hit's right one; the shelf element compares the two left offsets.
  const bool offsetsMatch = SameLength(Offset(unit, QX_CFT_CL), Offset(hit, element ? QX_CFT_CL : QX_CFT_CR));
  const PickSides sides = SidesFromPickPoint(drop, hit);
  if (drop.side == CJtAlignAndDrop::kDropRight || sides.right) {
    if (element) {
      CorrectElementRightOfHit(unit, hit);
    } else {
      CorrectUnitRightOfHit(unit, hit, offsetsMatch);
    }
  }
  if (drop.side == CJtAlignAndDrop::kDropLeft || sides.left) {
    if (element) {
      CorrectElementLeftOfHit(unit, hit, offsetsMatch);
    } else {
      CorrectUnitLeftOfHit(unit, hit, offsetsMatch);
    }
  }
  AlignDepth(unit, hit, drop, kind);
}

// The gap beside a cross-line sliding-door wardrobe hit, when the unit stands directly beside it: the hinged-door
// unit (no form type or "6") keeps its outer side and the distance strip, the shelf element (no form type) its own
// outer side.
std::optional<double> GapBesideSlidingWardrobe(const CPO_QX& unit, const CPO_QX* hit, double strip,
                                               KessaGlobalGaDropKind kind) {
  if (hit == nullptr || hit->GetTypeId() != TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK) return std::nullopt;
  const std::string formType = KessaFormType(unit);
  if (kind == KessaGlobalGaDropKind::kShelfElement) {
    if (!formType.empty()) return std::nullopt;
    return InfoConstantD(&unit, "GA_REGALELEMENT_AUSSENSEITE_DX");
  }
  if (!formType.empty() && formType != "6") return std::nullopt;
  return InfoConstantD(&unit, "GA_AUSSENSEITE_DX") + strip;
}

// After the standard placement beside a cross-line wardrobe, a hinged-door unit of a corner form type moves off it by
// its outer side (and the strip beside a sliding-door wardrobe): along its depth on the left, its width on the right.
void CorrectBesideGlobalWardrobe(CPO_GA_MASTERPO& unit, const CPO_QX* hit, double strip) {
  if (hit == nullptr || !KessaIsCornerFormType(KessaFormType(unit))) return;
  const bool sliding = hit->GetTypeId() == TYPEID_PO_GLOBAL_SCHWEBETUERSCHRANK;
  if (!sliding && hit->GetTypeId() != TYPEID_PO_GLOBAL_DREHTUERSCHRANK) return;
  const DropContext drop = ReadDropContext(unit);
  const bool byPick = drop.side == kDropByPickPoint;
  const double d = unit.GetAussenseitenStaerke() + (sliding ? strip : 0.0);
  if (drop.side == CJtAlignAndDrop::kDropLeft || (byPick && drop.pick.x < hit->GetDimX() / 2)) {
    unit.MovePOFrontBack(d);
  } else if (drop.side == CJtAlignAndDrop::kDropRight || (byPick && drop.pick.x > hit->GetDimX() / 2)) {
    unit.MovePOLeftRight(d);
  }
}

}  // namespace

bool DropKessaGlobalGaUnit(CPO_GA_MASTERPO& unit, long mode, double matrix[4][4], KessaGlobalGaDropKind kind) {
  const bool element = kind == KessaGlobalGaDropKind::kShelfElement;
  if (element) unit.SetGAVerhaltensbit(1);
  CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(&unit);
  const double strip = !element && hit != nullptr ? InfoConstantD(&unit, kStripConstant) : 0.0;
  if (CJtAlignAndDrop::PlazierungDurchGrundAnbau(&unit, hit, unit.GetMittelseitenStaerke(),
                                                 unit.GetAussenseitenStaerke())) {
    if (element) {
      LogJTFStamp2(0, 266, "C_KESSA_PO_GLOBAL_REGALELEMENT_EINBAU_GA::SetAlignByDrop", "In Grundanbau");
    }
    // The corrections measure against the hit: an attachment the host made without one stays as it is.
    if (hit != nullptr) CorrectAttachment(unit, *hit, kind);
    return true;
  }
  const std::string alignTable = unit.GetStringGlobal(ATTR_PROGRAM_CODE, "", 0) + "-align";
  if (CJtAlignAndDrop::SetAlignByDropWithPositionFromAlignTable(&unit, mode, matrix, kAlignVariant, alignTable, "", "",
                                                                0, -1)) {
    return true;
  }
  if (const std::optional<double> gap = GapBesideSlidingWardrobe(unit, hit, strip, kind)) {
    PlaceKessaGlobalBeside(unit, *hit, *gap);
    return true;
  }
  if (!CJtAlignAndDrop::SetAlignByDrop_Masterpo(&unit, mode, matrix)) return false;
  if (!element) CorrectBesideGlobalWardrobe(unit, hit, strip);
  return true;
}

// Crown overhangs of a cabinet's generated crown line: how far the line reaches beyond the cabinet at its start
// (left) and end (right), where it ends with an end cap and a return, and how it meets its neighbours' crowns.
#include <cmath>
#include <string>

#include "KessaUtil/KessaFormType.h"
#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/JtTools.h"

namespace {

// Left pieces take index 1 and right pieces index 2 under the same first number, so each end of
// the line has its own cap child and its own return child.
constexpr KessaChildId kEndCapLeft{6677, 1};
constexpr KessaChildId kEndCapRight{6677, 2};
constexpr KessaChildId kReturnLeft{6678, 1};
constexpr KessaChildId kReturnRight{6678, 2};
// A neighbour of form type "6" stands this far from the cabinet when its crown meets it without an offset.
constexpr double kFormType6Distance = 32.0;

bool IsShelfElement(const CPO_QX& object) {
  return object.GetTypeId() == TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA;
}

// The free-standing hinged-door cabinets and the MURVEN shelf carry their own crown ends.
bool HasOwnCrownEnds(const CPO_QX& object) {
  const long type = object.GetTypeId();
  return type == TYPEID_PO_GLOBAL_DREHTUERSCHRANK || type == TYPEID_MURVEN_DREHER || type == TYPEID_MURVEN_GA_REGAL;
}

std::string SavedHingeSide(const CPO_QX& object) {
  return object.GetStringGlobal(ATTR_HINGE_SIDE_SAVED, "", 0);
}

double OuterSide(const CPO_QX& object) {
  return object.F_GD(FN_QX_GA_MASTERPO_AUSSENSEITEN_STAERKE_D, 0.0, 0, false, false);
}

// The code is read with a default of -1, so a cabinet without the join feature counts as neither
// gap nor overlap.
bool IsGapOrOverlap(const CPO_QX& object, const char* joinFeature) {
  const long code = object.F_GL(joinFeature, -1, 0, false, false);
  return code == 3 || code == 99;
}

// The crown neighbour on one side: the last volume neighbour, unless it is a free-standing hinged-door cabinet (or a
// MURVEN hinged-door wardrobe beside a MURVEN base-and-attachment cabinet), or the join to it is a gap or an overlap.
CPO_QX* CrownNeighbour(CPO_QX* cabinet, const char* table, const char* joinFeature) {
  CPO_QX* neighbour = LastVolumeNeighbour(cabinet, table);
  if (neighbour != nullptr &&
      (neighbour->GetTypeId() == TYPEID_PO_GLOBAL_DREHTUERSCHRANK ||
       (cabinet->GetTypeId() == TYPEID_MURVEN_GA_DREHTUERSCHRANK && neighbour->GetTypeId() == TYPEID_MURVEN_DREHER))) {
    neighbour = nullptr;
  }
  // The gap or overlap test reads the cabinet's own join feature for that side, not the
  // neighbour's, and drops even a neighbour that passed the type test.
  if (IsGapOrOverlap(*cabinet, joinFeature)) neighbour = nullptr;
  return neighbour;
}

// The overhangs of one end of the line: shift along x and y, and offset along x.
struct LineEnd {
  double shiftX = 0.0;
  double shiftY = 0.0;
  double offsetX = 0.0;
};

// A form-type cabinet's end that joins no neighbour.
LineEnd FormTypeEnd(const std::string& formType, const std::string& hinge, bool start) {
  // Example: form type "6" with hinge "L" gives the short end {-15, 6.9, 36.5} at the start and
  // {28.7, 12.3, -36.5} at the end; hinge "R" swaps them. Any other form type, or "6" without an
  // L/R hinge, gives an all-zero end.
  if (formType == "6" && (hinge == "L" || hinge == "R")) {
    const bool shortEnd = (hinge == "L") == start;
    return shortEnd ? LineEnd{-15.0, 6.9, 36.5} : LineEnd{28.7, 12.3, -36.5};
  }
  if (formType == "2") return start ? LineEnd{-31.9, 31.9, 85.0} : LineEnd{31.9, -31.9, 85.0};
  return {};
}

// A standard cabinet's end joined to a neighbour, whose form type and connection type it reads; the connection type
// becomes "1" beside a neighbour of form type "1".
double JoinedStandardEnd(const CPO_QX& cabinet, const CPO_QX& neighbour, const std::string& neighbourType,
                         bool frontsOffset, std::string& connection) {
  const bool shelf = IsShelfElement(cabinet);
  // Examples: a plain cabinet beside a standard neighbour gets 0 + 8 = 8, or 16 when the fronts
  // are offset; a shelf gets 22 + 8 = 30, or 22 beside another shelf or with offset fronts. A
  // neighbour of type "6" or "2" gives 32 (shelf 54); other types leave 0 (shelf 22).
  const double offsetShift = shelf ? 22.0 : 16.0;
  double shift = shelf ? 22.0 : 0.0;
  if (neighbourType.empty()) {
    shift += 8.0;
    if (shelf && IsShelfElement(neighbour)) shift = 22.0;
    if (frontsOffset) shift = offsetShift;
  } else if (neighbourType == "1") {
    connection = "1";
    shift += 8.0;
    if (frontsOffset) shift = offsetShift;
  } else if (neighbourType == "6" || neighbourType == "2") {
    shift += 32.0;
  }
  return shift;
}

}  // namespace

bool KessaUtil::CheckNachbarFrontAnschluss(CPO_QX* cabinet, CPO_QX* neighbour, std::string side, double& dA,
                                           double& dB) {
  // Any other side returns false and leaves dA and dB unchanged, so callers must preset them.
  if (side != "L" && side != "R") return false;
  const std::string cabinetType = KessaFormType(*cabinet);
  const std::string neighbourType = KessaFormType(*neighbour);
  // The neighbour's origin in the cabinet's frame; its y gives how far the neighbour stands
  // forward or back.
  const QxPoint p = InObjectFrame(*cabinet, neighbour->GetP1w());
  double own = 0.0;
  double facing = 0.0;
  double d = 0.0;
  if (side == "L") {
    // The cut depths default to each object's full depth, so without them own minus facing is the
    // cabinet's depth minus the neighbour's.
    own = cabinet->F_GD(QX_CFT_CL, cabinet->GetDimY(), 0, false, false);
    facing = neighbour->F_GD(QX_CFT_CR, neighbour->GetDimY(), 0, false, false);
    const double reach = (neighbourType == "1" || neighbourType == "2") ? neighbour->GetDimX() : neighbour->GetDimY();
    d = reach + p.y - cabinet->GetDimY();
  } else {
    own = cabinet->F_GD(QX_CFT_CR, cabinet->GetDimY(), 0, false, false);
    facing = neighbour->F_GD(QX_CFT_CL, neighbour->GetDimY(), 0, false, false);
    // On the right the cabinet's own form type picks the axis; on the left it is the neighbour's
    // type that picks the reach.
    d = (cabinetType == "1" || cabinetType == "2") ? neighbour->GetDimY() + p.x - cabinet->GetDimX()
                                                   : neighbour->GetDimY() + p.y - cabinet->GetDimY();
  }
  dA = d + own - facing;
  dB = d;
  // Joined only when the fronts align after the cut depths (dA zero) and both top front corners
  // are at the same height; dB then still tells an offset between the raw fronts.
  return CQxMath3D::Equal(dA, 0.0, CQxMath3D::EpsilonMed) &&
         CQxMath3D::Equal(neighbour->GetP5w().z, cabinet->GetP5w().z, CQxMath3D::EpsilonMed);
}

// Recomputes the crown line's end values in one pass. It clears the old features, picks the crown
// neighbour on each side and checks that their fronts meet. It then writes the shifts and offsets,
// the connection types, the cap material, the end caps and returns, and the straight-start mark.
// MakeGeneratedLine calls it before SetzeKranzStosspositionOffset, which reads the shifts and the
// straight-start mark.
void KessaUtil::SetzeGenlineUeberstaendeKranz(CPO_QX* cabinet) {
  for (const char* feature : {FN_KESSA_KRANZANSCHLUSS_TYP_START_S, FN_KESSA_KRANZANSCHLUSS_TYP_ENDE_S,
                              FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_SP_D, FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_EP_D,
                              FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_Y_SP_D, FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_Y_EP_D,
                              FN_KESSA_GENLINE_KRANZ_VERSATZ_X_SP_D, FN_KESSA_GENLINE_KRANZ_VERSATZ_X_EP_D,
                              FN_KESSA_CFT6_ANSCHLUSS_VERSATZ_START_D, FN_KESSA_CFT6_ANSCHLUSS_VERSATZ_ENDE_D}) {
    // Every feature is cleared first because several are written only on some paths, such as the
    // form-type-6 offsets, and must not keep an earlier pass's value.
    cabinet->FeatureDelFeature(feature);
  }
  LineEnd start;
  LineEnd end;
  std::string startType = "STD";
  std::string endType = "STD";
  // An end that joins nothing gets base - 9: 13 for a shelf element, 7 otherwise.
  const double base = IsShelfElement(*cabinet) ? 22.0 : 16.0;
  const std::string formType = KessaFormType(*cabinet);
  const std::string hinge = SavedHingeSide(*cabinet);

  CPO_QX* left = CrownNeighbour(cabinet, kVolumeNeighboursLeft, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_LINKS_L);
  CPO_QX* right = CrownNeighbour(cabinet, kVolumeNeighboursRight, FN_KESSA_ANBAUSCHRANK_GUELTIGKEIT_ANBAU_RECHTS_L);

  bool joinedLeft = false;
  bool joinedRight = false;
  bool returnLeft = false;
  bool returnRight = false;
  std::string leftType;
  std::string rightType;
  if (left != nullptr) {
    joinedLeft = true;
    leftType = KessaFormType(*left);
    // The start connection type becomes the neighbour's form type; for type "6" the neighbour's
    // hinge side follows, e.g. "6L".
    if (!leftType.empty()) startType = leftType;
    if (leftType == "6") {
      startType += SavedHingeSide(*left);
      // The offset of 16 is written when the neighbour's P2 does not stand exactly 32 from the
      // cabinet's origin along x.
      if (!CQxMath3D::Equal(std::fabs(InObjectFrame(*cabinet, left->GetP2w()).x), kFormType6Distance,
                            CQxMath3D::EpsilonMed)) {
        cabinet->F_SD(FN_KESSA_CFT6_ANSCHLUSS_VERSATZ_START_D, 16.0);
      }
    }
  } else {
    returnLeft = true;
  }
  if (right != nullptr) {
    joinedRight = true;
    rightType = KessaFormType(*right);
    if (!rightType.empty()) endType = rightType;
    if (rightType == "6") {
      endType += SavedHingeSide(*right);
      bool offset = false;
      if (formType.empty()) {
        offset = !CQxMath3D::Equal(std::fabs(InObjectFrame(*cabinet, right->GetP1w()).x - cabinet->GetDimX()),
                                   kFormType6Distance, CQxMath3D::EpsilonMed);
      } else if (formType == "1") {
        // For a corner cabinet the offset depends only on the neighbour's cut depths: left deeper
        // than right.
        offset = right->F_GD(QX_CFT_CL, 0.0, 0, false, false) > right->F_GD(QX_CFT_CR, 0.0, 0, false, false);
      }
      if (offset) cabinet->F_SD(FN_KESSA_CFT6_ANSCHLUSS_VERSATZ_ENDE_D, 16.0);
    }
  } else {
    returnRight = true;
  }

  // A neighbour whose front does not meet the cabinet's front is no crown join; a return closes the gap when the
  // neighbour stands back.
  bool frontsOffsetLeft = false;
  bool frontsOffsetRight = false;
  // Fronts that do not meet undo the join, and a return is wanted when dA is positive. Fronts that
  // meet with dB nonzero count as offset, which JoinedStandardEnd then uses.
  const auto checkFront = [&](CPO_QX* neighbour, const char* side, bool& joined, bool& wantReturn, bool& offset) {
    if (neighbour == nullptr) return;
    double dA = 0.0;
    double dB = 0.0;
    if (!CheckNachbarFrontAnschluss(cabinet, neighbour, side, dA, dB)) {
      joined = false;
      if (dA > 0) wantReturn = true;
    } else if (!CQxMath3D::Equal(dB, 0.0, CQxMath3D::EpsilonMed)) {
      offset = true;
    }
  };
  checkFront(left, "L", joinedLeft, returnLeft, frontsOffsetLeft);
  checkFront(right, "R", joinedRight, returnRight, frontsOffsetRight);

  // Other form types get fixed values only at unjoined ends; their joined ends stay zero. Standard
  // and corner cabinets always get an x shift.
  if (!formType.empty() && formType != "1") {
    if (!joinedLeft) start = FormTypeEnd(formType, hinge, true);
    if (!joinedRight) end = FormTypeEnd(formType, hinge, false);
  } else {
    start.shiftX = joinedLeft ? JoinedStandardEnd(*cabinet, *left, leftType, frontsOffsetLeft, startType) : base - 9.0;
    end.shiftX = joinedRight ? JoinedStandardEnd(*cabinet, *right, rightType, frontsOffsetRight, endType) : base - 9.0;
  }
  // Cabinets with their own crown ends keep their y shifts, but their x shift is forced to -9 and
  // their offset to 0 at both ends.
  if (HasOwnCrownEnds(*cabinet)) {
    start.shiftX = end.shiftX = -9.0;
    start.offsetX = end.offsetX = 0.0;
  }
  cabinet->F_SD(FN_KESSA_GENLINE_KRANZ_VERSATZ_X_SP_D, start.offsetX);
  cabinet->F_SD(FN_KESSA_GENLINE_KRANZ_VERSATZ_X_EP_D, end.offsetX);
  cabinet->F_SD(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_SP_D, start.shiftX);
  cabinet->F_SD(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_X_EP_D, end.shiftX);
  cabinet->F_SD(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_Y_SP_D, start.shiftY);
  cabinet->F_SD(FN_KESSA_GENLINE_KRANZ_VERSCHIEBUNG_Y_EP_D, end.shiftY);

  std::string suffix;
  if (IsShelfElement(*cabinet)) {
    suffix = "_REGAL";
  } else if (!formType.empty()) {
    // E.g. form type "6" with hinge "R" gives "_6_R"; a shelf element always gets "_REGAL"
    // whatever its form type.
    suffix = "_" + formType;
    if (formType == "6" && !hinge.empty()) suffix += "_" + hinge;
  }

  const long finishKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(cabinet, AUSF_PROP_707, false, false);
  const std::string finish = cabinet->GetStringGlobal(finishKey, "", 0);
  cabinet->FeatureDelFeature(FN_KESSA_GENLINE_KRANZ_ABDECKKAPPE_MATERIAL_S);
  const std::string material = InfoConstantS(cabinet, "KRANZ_ABDECKKAPPE_MATERIAL", finish);
  // An empty material constant falls back to the finish itself.
  cabinet->F_SS(FN_KESSA_GENLINE_KRANZ_ABDECKKAPPE_MATERIAL_S, material.empty() ? finish : material);

  // End caps: where the line joins no neighbour, unless a roof slope takes that end.
  const long roofType = cabinet->GetLongLocal(ATTR_ROOF_31000, 0);
  const long lowPoint = cabinet->GetLongLocal(ATTR_ROOF_31001, 0);
  // A roof whose low point is 8 takes the start, one with 2 takes the end; roof type 1 suppresses
  // both caps.
  const bool roofAtStart = roofType >= 0 && lowPoint == 8;
  const bool roofAtEnd = roofType >= 0 && lowPoint == 2;
  bool capLeft = !joinedLeft && !roofAtStart && roofType != 1;
  bool capRight = !joinedRight && !roofAtEnd && roofType != 1;
  // This type gets caps and returns at both ends even when it is joined.
  if (cabinet->GetTypeId() == TYPEID_PO_GLOBAL_DREHTUERSCHRANK) {
    capLeft = capRight = returnLeft = returnRight = true;
  }
  // With no left neighbour the cap comes back even where a roof would have taken that end.
  if (left == nullptr) {
    capLeft = returnLeft = true;
  } else {
    // A neighbour that is present but stands apart by something other than the cabinet's outer
    // side, or both outer sides together, still gets a return, but only once a cap is made.
    const double gap = std::fabs(InObjectFrame(*cabinet, left->GetP2w()).x);
    const double outer = OuterSide(*cabinet);
    if (!CQxMath3D::Equal(gap, outer, CQxMath3D::EpsilonMed) &&
        !CQxMath3D::Equal(gap, outer + OuterSide(*left), CQxMath3D::EpsilonMed)) {
      returnLeft = true;
    }
  }
  if (right == nullptr) capRight = returnRight = true;

  // Left pieces move +16 and right pieces -16 along x, and only for cabinets with their own crown
  // ends.
  const double pieceShift = HasOwnCrownEnds(*cabinet) ? 16.0 : 0.0;
  const auto piece = [&](KessaChildId id, double x, const std::string& name) {
    // Each piece is a box of the cabinet's full size moved along x, named with the suffix, e.g.
    // "ABDECKKAPPE_LINKS_REGAL".
    GeometryRecord{KessaBox{cabinet->GetDim(), {x, 0.0, 0.0}, {}}, name + suffix}.Make(cabinet, id);
  };
  if (capLeft) {
    piece(kEndCapLeft, pieceShift, "ABDECKKAPPE_LINKS");
    // A cap replaces whatever connection type the neighbour set.
    startType = "ABSCHLUSS";
  }
  if (capRight) {
    piece(kEndCapRight, -pieceShift, "ABDECKKAPPE_RECHTS");
    endType = "ABSCHLUSS";
  }
  if (capLeft && returnLeft) piece(kReturnLeft, pieceShift, "RUECKLAEUFER_LINKS");
  if (capRight && returnRight) piece(kReturnRight, -pieceShift, "RUECKLAEUFER_RECHTS");
  if (capLeft) cabinet->F_SL(FN_KESSA_KRANZABSCHNITT_START_L, 1);
  if (capRight) cabinet->F_SL(FN_KESSA_KRANZABSCHNITT_ENDE_L, 1);
  cabinet->F_SS(FN_KESSA_KRANZANSCHLUSS_TYP_START_S, startType);
  cabinet->F_SS(FN_KESSA_KRANZANSCHLUSS_TYP_ENDE_S, endType);

  // CrownRow in the joint calculation stops its walk to the left at a cabinet with this mark. The
  // mark is cleared first so a pass without a straight start leaves none behind.
  const bool straightStart =
      capLeft || formType == "1" || (joinedLeft && left != nullptr && (leftType == "6" || leftType == "2"));
  cabinet->FeatureDelFeature(FN_KESSA_KRANZANSCHLUSS_KRANZSTUECK_GERADE_START_L);
  if (straightStart) cabinet->F_SL(FN_KESSA_KRANZANSCHLUSS_KRANZSTUECK_GERADE_START_L, 1);
}

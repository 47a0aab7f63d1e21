/*
 * Implements the TIRN attachable-wardrobe base. Instead of the shared row-neighbour search, Run
 * finds full-surface neighbours itself. FullSurfaceNeighbour probes one face of the element, moved
 * out by the outer-side thickness, for a TIRN attachment that covers the element's whole depth and
 * height. The GUIDs found are stored and decide the side labels. The rest follows the
 * cabinet-system base, with a plinth exception, a crown marker under a side slope and the cabinet
 * form of the wall check.
 */
#include "frame/bases/C_KESSA_MASTERPO_TIRN_SCHRANK.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/bases/KessaGaElement.h"
#include "frame/bases/KessaManufacturer.h"
#include "frame/steps/KessaAbstandZurWand.h"
#include "frame/steps/KessaDachhoehe.h"
#include "frame/steps/KessaGaEvaluation.h"
#include "kessa_keys.h"
#include "qx/core/CGraphicObject.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 30, .handlerLine = 371, .method = "C_KESSA_MASTERPO_TIRN_SCHRANK::Run"};

// The GUID of the attachable wardrobe that touches the face (three local points) over the element's whole depth and
// height; "" when there is none. The search starts on an emptied distance list.
std::string FullSurfaceNeighbour(CPO_QX& element, const QxPoint& p1, const QxPoint& p2, const QxPoint& p3) {
  CQxMc* mc = GetQxMc();
  // Without a controller no neighbour is reported.
  if (mc == nullptr) return "";
  mc->GetSearchLODistanceList().Reset();
  // Only TIRN attachment objects count as contacts, and the filter stays set after return.
  mc->TouchInfoSetFilter(TYPEID_TIRN_ANBAU_DREHER, 0L);
  // Without a touching rectangle there is no neighbour.
  if (mc->TouchInfoGetRectangleInfo(&element, p1, p2, p3, 7, nullptr, "") <= 0) return "";
  CPolyline polyline;
  double alongFrom = 0.0, alongTo = 0.0, acrossFrom = 0.0, acrossTo = 0.0;
  // Only the first contact is examined. Its along and across ends must match the element's DimY
  // and DimZ within 0.001; a 580-deep, 2200-high element needs contact up to 580 and 2200.
  const CPO_QX* contact =
      mc->TouchInfoGetRectangleContactdata(0, &polyline, 0, alongFrom, alongTo, acrossFrom, acrossTo);
  if (contact == nullptr || !CQxMath3D::Equal(element.GetDimY(), alongTo, 0.001) ||
      !CQxMath3D::Equal(element.GetDimZ(), acrossTo, 0.001)) {
    return "";
  }
  return contact->GetGUID();
}

// Moves a point along local x only.
QxPoint Shifted(const QxPoint& p, double dx) {
  return {p.x + dx, p.y, p.z};
}

}  // namespace

C_KESSA_MASTERPO_TIRN_SCHRANK::C_KESSA_MASTERPO_TIRN_SCHRANK() {
  StampKessaManufacturer(*this);
  MarkKessaGaElement(*this);
}

bool C_KESSA_MASTERPO_TIRN_SCHRANK::pruefeDachhoehe(bool roofHit, double limit, bool showMarker) {
  return KessaPruefeDachhoehe(*this, roofHit, limit, showMarker, kKessaRoofMessageWardrobe);
}

void C_KESSA_MASTERPO_TIRN_SCHRANK::Run() {
  SetPosZ(0.0);
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
    const GaCustomMake custom = GaReadCustomMake(*this);
    // The result is not kept; the labels here come from the full-surface search.
    GaTakeConstructionType(*this);
    const GaSides sides = GaReadSides(*this);
    GaShiftBySides(*this, sides);

    // The side label follows the attachable wardrobes that touch the faces, moved out by the outer side, in full.
    const std::string right = FullSurfaceNeighbour(*this, Shifted(GetP3(), sides.outer), Shifted(GetP2(), sides.outer),
                                                   Shifted(GetP6(), sides.outer));
    // Both GUID features are removed first, so a neighbour that no longer touches leaves no GUID
    // behind.
    FeatureDelFeature(FN_KESSA_GUID_VOLLFLAECHIGER_NB_LINKS_S);
    FeatureDelFeature(FN_KESSA_GUID_VOLLFLAECHIGER_NB_RECHTS_S);
    if (!right.empty()) F_SS(FN_KESSA_GUID_VOLLFLAECHIGER_NB_RECHTS_S, right);
    // The left face uses P1, P4 and P8, moved toward negative x.
    const std::string left = FullSurfaceNeighbour(*this, Shifted(GetP1(), -sides.outer), Shifted(GetP4(), -sides.outer),
                                                  Shifted(GetP8(), -sides.outer));
    if (!left.empty()) F_SS(FN_KESSA_GUID_VOLLFLAECHIGER_NB_LINKS_S, left);
    // The left label is always written, then removed when a left neighbour exists, so only an
    // element with no left neighbour keeps "seite_li".
    AddString(ATTR_SIDE_LABEL_LEFT, "seite_li", true);
    // A right neighbour gives "seite_mi"; no right neighbour gives "seite_re".
    AddString(ATTR_SIDE_LABEL, right.empty() ? "seite_re" : "seite_mi", true);
    if (!left.empty()) DelString(ATTR_SIDE_LABEL_LEFT);

    // The outer-side thickness is passed for both sides.
    GetKessaUtil()->SetAnbausituationInfos(this, sides.outer, sides.outer);
    // A wardrobe of type code 2 "F" keeps its plinth.
    if (GetStringGlobal(ATTR_TYPE_CODE_2, "", 0) != "F") GetKessaUtil()->SetSockelkuerzung(this);
    pruefeDachhoehe(GaMeetsRoof(*this, sides, custom), kGaRoofAngleLimit, true);
    GaRoofBevelAndCustomMake(*this, custom, {"C_KESSA_MASTERPO_TIRN_SCHRANK::Run", 282, false});

    // A crown under a side slope of roof type 1 is marked.
    const long roofType = GetLongLocal(ATTR_ROOF_31000, -1);
    const long lowPoint = GetLongLocal(ATTR_ROOF_31001, -1);
    // All three conditions are needed: a low point of 8 or 2, finish 502 "kranz_1" and roof type
    // 1.
    if ((lowPoint == 8 || lowPoint == 2) && custom.finish502 == "kranz_1" && roofType == 1) {
      // The box is 20 deeper than the element and shifted 20 toward negative y. A depth of 600
      // gives a box from y = -20 to 600.
      const MarkerRecord marker{KessaBox{{GetDimX(), GetDimY() + 20.0, GetDimZ()}, {0.0, -20.0, 0.0}, {}}, "31"};
      // A marker that cannot be made ends Run before the wall check.
      if (marker.Make(this, CHILD_MARKER_1234_123) == nullptr) return;
    }
    // The kSchrank form takes the wall finding as it is.
    KessaPruefeAbstandZurWand(*this, KessaWandtestForm::kSchrank);
  });
}

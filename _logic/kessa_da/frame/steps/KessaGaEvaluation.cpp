/*
 * Provides the evaluation steps shared by base-and-attachment row elements. Most steps read host
 * tables or attributes and write their results back onto the element, so a later step sees what an
 * earlier one wrote. GaReadSides supplies the thicknesses for the shift, the row setup and the
 * roof test. GaReadCustomMake must run before GaMeetsRoof, because it lets the host set the roof
 * distances that GaMeetsRoof passes on. GaRoofBevelAndCustomMake and the double-door check read
 * the roof type and low point from attributes 31000 and 31001.
 */
#include "frame/steps/KessaGaEvaluation.h"

#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtRoofTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Distance within which the host looks for the element's row neighbours.
constexpr double kRowNeighbourDistance = 100.0;

double GlobalDouble(const CPO_QX& element, long id) {
  return element.GetDoubleGlobal(id, 0.0, 0);
}

}  // namespace

void GaWriteNeighbourTable(CPO_QX& element) {
  // A neighbour check of 0 or less leaves the tables untouched.
  if (element.GetLongGlobal(ATTR_NEIGHBOUR_CHECK, 0, 0) <= 0) return;
  if (CQxMc* mc = GetQxMc()) {
    // The touch filter is reset to filter 10 only when the controller exists; the table is written
    // either way.
    mc->TouchInfoFilterReset();
    mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0L);
  }
  CQXBasicTools::CheckNeighboursAndWriteToTable(&element, false, false);
}

std::string GaTakeConstructionType(CPO_QX& element) {
  const std::string construction = element.F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  // An empty construction type is written too, replacing an earlier value.
  element.AddString(ATTR_CONSTRUCTION_TYPE, construction, true);
  return construction;
}

GaSides GaReadSides(CPO_QX& element) {
  CQxInfoCenter* info = GetQxInfoCenter();
  // Middle comes first and outer second, matching the field order of GaSides; both fall back to
  // 0.0.
  return {info->CtpTableGetInfoValue(&element, CTP_QX_MITTELSEITE_DICKE_D, 0.0, "", "", false),
          info->CtpTableGetInfoValue(&element, CTP_QX_AUSSENSEITE_DICKE_D, 0.0, "", "", false)};
}

void GaShiftBySides(CPO_QX& element, const GaSides& sides) {
  JtTools::GA_SetDist4VerschiebungUmSeitendicke(&element);
  // Both shifts take the outer thickness; the middle thickness is not used here.
  element.AddDouble(ATTR_GA_SHIFT_1, sides.outer, true);
  element.AddDouble(ATTR_GA_SHIFT_2, sides.outer, true);
}

void GaFindRowNeighbours(CPO_QX& element, const GaSides& sides, long typeId) {
  // The lower height comes from attribute DIM_Z_MIN, or from the element's current height when
  // that attribute is absent.
  JtTools::GA_SetGrundAnbauMitNachbarFindung(&element, element.GetStringLocal(ATTR_ALIGN_GROUP, ""), sides.middle,
                                             element.GetDoubleLocal(ATTR_DIM_Z_MIN, element.GetDimZ()), typeId,
                                             kRowNeighbourDistance, false);
}

void GaWriteSideLabel(CPO_QX& element, const std::string& construction, GaLabelStyle style, const std::string& system) {
  // kCapitalised gives "Seite_M"/"Seite_R"; kLowerCase gives "seite_mi"/"seite_re".
  const bool capitalised = style == GaLabelStyle::kCapitalised;
  const std::string middleSide = capitalised ? "Seite_M" : "seite_mi";
  const std::string rightSide = capitalised ? "Seite_R" : "seite_re";
  std::string label;
  // A positive side position starts as a middle side, which the rules below may turn into a right
  // side; otherwise the element ends the row on the right.
  if (element.GetLongLocal(ATTR_GA_SIDE_POSITION, 0) > 0) {
    label = middleSide;
    const CQxMc* mc = GetQxMc();
    const CPO_QX* right =
        mc == nullptr ? nullptr
                      : mc->SearchLObyGuid(element.F_GS(FN_QX_GA_GUID_NACHBAR_RECHTS_S, "", 0, false, false), -1);
    // A right neighbour of construction QAGE_L, or the element itself being QAGE_R, makes this a
    // right side.
    if (right != nullptr && right->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) == "QAGE_L") {
      label = rightSide;
    }
    if (element.F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) == "QAGE_R") label = rightSide;
    // In the "31TD" system a shelf element ends the row side; a cabinet followed by one shows no side at all.
    if (capitalised && system == "31TD" && right != nullptr) {
      // Order matters here. A non-zero shelf value on the right neighbour first sets the right
      // side. Then a value of exactly 1 on this element with 0 on the neighbour clears the label.
      const long rightShelf = right->F_GL(FN_KESSA_GA_REGALELEMENT_L, 0, 0, false, false);
      if (rightShelf != 0) label = rightSide;
      if (element.F_GL(FN_KESSA_GA_REGALELEMENT_L, 0, 0, false, false) == 1 && rightShelf == 0) label = "";
    }
  } else {
    label = rightSide;
    // The corner label applies only on the outer-side branch. It uses the caller's construction
    // value, while the QAGE_R test above reads the feature afresh.
    if (element.GetStringLocal(ATTR_PROGRAM_CODE, "") == "WK48" &&
        (construction == "ES_45" || construction == "QS_DT")) {
      label = "eckseite_re";
    }
  }
  // An empty label is written too, clearing an earlier one.
  element.AddString(ATTR_SIDE_LABEL, label, true);
}

GaCustomMake GaReadCustomMake(CPO_QX& element) {
  GaCustomMake custom;
  custom.bitcode =
      GetQxInfoCenter()->CtpTableGetInfoValue(&element, CTP_QX_SONDERANFERTIGUNG_ERLAUBT_BITCODE_L, 0L, "", "", false);
  // key starts at -1 and is not read afterwards; only the finish string is kept.
  long key = -1;
  custom.finish502 = JtTools::GetAusf_Von_VI_Mit_DaModellNr(&element, AUSF_PROP_502, key, true, false, "", false);
  element.AddLong(ATTR_CUSTOM_MAKE_BITCODE, custom.bitcode, true);
  // The roof distances are set before 31020 and 31021 are read, so those reads see this run's
  // values.
  JtRoofTools::SetRoofDistancePerpendicularToSideAndBack(&element, 0.0, 0.0, "", -1, false);
  custom.roofSide = element.GetDoubleLocal(ATTR_DOUBLE_31020, 0.0);
  custom.roofBack = element.GetDoubleLocal(ATTR_DOUBLE_31021, 0.0);
  return custom;
}

bool GaMeetsRoof(CPO_QX& element, const GaSides& sides, const GaCustomMake& custom) {
  // The check height is attribute 10587, or the element's height when that attribute is absent.
  const double height = element.GetDoubleLocal(ATTR_DOUBLE_10587, element.GetDimZ());
  const QxPoint p5 = element.GetP5();
  const QxPoint p6 = element.GetP6();
  const QxPoint p8 = element.GetP8();
  // a and c move left by the middle thickness and b moves right, each raised to its bottom
  // corner's z plus the height. A middle side of 19 therefore widens the tested face by 38.
  const QxPoint a{p5.x - sides.middle, p5.y, element.GetP1().z + height};
  const QxPoint b{p6.x + sides.middle, p6.y, element.GetP2().z + height};
  const QxPoint c{p8.x - sides.middle, p8.y, element.GetP4().z + height};
  return JtRoofTools::RoofWithRoofIntersection_SeitlichHinten(
      &element, a, b, c, element.GetWorldMatrix(), custom.roofSide, custom.roofBack, 3, false, 0, 0.0, "", 0, 0);
}

void GaRoofBevelAndCustomMake(CPO_QX& element, const GaCustomMake& custom, const GaCustomMakeCaller& caller) {
  // The default -1 means no roof attribute, so no slope reduction is applied and 4001145 is
  // removed.
  const long roofType = element.GetLongLocal(ATTR_ROOF_31000, -1);
  const long lowPoint = element.GetLongLocal(ATTR_ROOF_31001, -1);
  double height = element.GetDimZ();
  // The bevel is deleted first and set again only for low points 2 and 8, so a bevel from an
  // earlier low point does not survive.
  element.FeatureDelFeature(FN_KESSA_ABSCHR_FRONTAUFPR_D);
  // Under a slope of roof type 1 the custom make is priced at the height the slope leaves.
  if (roofType == 1) {
    // A height of 2200 with 31002 = 400 and low point 4 prices the custom make at 1800.
    if (lowPoint == 4 || lowPoint == 2) height -= GlobalDouble(element, ATTR_ROOF_31002);
    if (lowPoint == 8) height -= GlobalDouble(element, ATTR_ROOF_31003);
  }
  if (caller.cabinetSystem) {
    const long state = JtTools::GetSonderanfertigungIstZustand(&element, 7, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1);
    JtTools::SetRedboxIfSonderanfertigung(&element, state, true);
    // A crown under a back slope needs the depth the slope leaves free.
    if (!custom.finish502.empty() && custom.finish502 != "kranz_0") {
      CQxMc* mc = GetQxMc();
      const bool shallowUnderSlope =
          roofType == 2 && lowPoint == 4 && mc != nullptr && element.GetDimY() - mc->RoofGetRoof_l1() < 130.0;
      if (shallowUnderSlope || (roofType == 1 && lowPoint == 4)) element.RedBoxAddEntry("52");
    }
  }
  const double maxWidth = GlobalDouble(element, ATTR_DIM_X_MAX);
  const double maxDepth = GlobalDouble(element, ATTR_DIM_Y_MAX);
  // Width and depth are priced at their real sizes; only the height uses the slope-reduced value.
  JtTools::MakeSonderanfertigungAufpreise(&element, "", "", 0, caller.method, caller.line, element.GetDimX(),
                                          element.GetDimY(), height, maxWidth, maxDepth,
                                          GlobalDouble(element, ATTR_DIM_Z_MAX), "", "", nullptr, 1);
  element.DelLong(ATTR_WIDTH_NOT_MAX);
  // Both flags are cleared and then set again when the size is not within 0.01 of its maximum, so
  // they follow every run.
  if (!CQxMath3D::Equal(element.GetDimX(), maxWidth, 0.01)) element.AddLong(ATTR_WIDTH_NOT_MAX, 1, true);
  element.DelLong(ATTR_DEPTH_NOT_MAX);
  if (!CQxMath3D::Equal(element.GetDimY(), maxDepth, 0.01)) element.AddLong(ATTR_DEPTH_NOT_MAX, 1, true);
  if (lowPoint == 2 || lowPoint == 8) element.F_SL(FN_KESSA_ABSCHR_FRONTAUFPR_D, 1);
  // Any positive low point sets 4001145; 0 or the missing-attribute -1 removes it.
  if (lowPoint > 0) {
    element.AddLong(ATTR_LONG_4001145, 1, true);
  } else {
    element.DelLong(ATTR_LONG_4001145);
  }
}

void GaCheckDoubleDoorUnderSlope(CPO_QX& element, long frontType, bool twoOrMore) {
  const long roofType = element.GetLongLocal(ATTR_ROOF_31000, 0);
  const long lowPoint = element.GetLongLocal(ATTR_ROOF_31001, 0);
  // Here the attributes default to 0, so an element without roof attributes returns at once.
  if ((roofType != 1 && roofType != 2) || (lowPoint != 2 && lowPoint != 8)) return;
  CSearchLOList fronts;
  const long count = fronts.SearchKey(&element, frontType, 16);
  // With three fronts the red box is added only when twoOrMore is set; a single front never gets
  // it.
  if (count == 2 || (twoOrMore && count > 2)) element.RedBoxAddEntry("doppeltuerAbschraegung");
}

CPO_QX* GaMarkInFront(CPO_QX* element, KessaChildId id, const std::string& code) {
  constexpr double kMarkerDepth = 20.0;
  // The box has the element's width and height and is 20 deeper, offset by -20 in y, so besides
  // reaching out in front it covers the whole element.
  const MarkerRecord marker{
      .box =
          KessaBox{
              {element->GetDimX(), element->GetDimY() + kMarkerDepth, element->GetDimZ()}, {0, -kMarkerDepth, 0}, {}},
      .code = code,
  };
  return marker.Make(element, id);
}

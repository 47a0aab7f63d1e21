/*
 * Implements the wall-distance check shared by the base-and-attachment bases. It reads the unit's
 * form type and side thicknesses and leaves unchecked custom makes alone. It then builds one flag
 * from a gap test against a TYPEID_SCHRANK neighbour on the right and a nearest-wall search. The
 * gap finding is cleared for corner and end-form neighbours. A set flag gives the unit a marker
 * child unless the unit itself has an end form.
 */
#include "frame/steps/KessaAbstandZurWand.h"

#include <string>
#include <vector>
#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/CPO_QX.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// A custom-make state of 40 (8|32) skips the check, while a state of 3 does not.
constexpr long kCustomMakeUnchecked = 8 | 16 | 32 | 64;
// Right neighbours with bit 16 or 64 in their long 10448 are not gap-tested.
constexpr long kNeighbourUnchecked = 16 | 64;
constexpr double kWallSearch = 50.0;

bool IsCabinetForm(const std::string& cft) {
  // Form types whose outline or shifted corner replaces the box points in the gap test.
  return cft == "1" || cft == "6" || cft == "2" || cft == "2_BS" || cft == "5_L" || cft == "5_R";
}

bool IsEndForm(const std::string& cft) {
  return cft == "5_L" || cft == "5_R";
}

QxPoint ToWorld(const CPO_QX& object, const QxPoint& local) {
  const QxMatrix world = object.GetWorldMatrix();
  return CQxMath3D::MatMulPunkt(world.m, local);
}

// Whether the gap to a cabinet-system neighbour on the right is off: the distances between the unit's right edges
// (or its form outline) and the neighbour's left edges must both be the outer-side thickness.
bool GapIsOff(const CPO_QX& unit, const std::string& cft, const CPO_QX& neighbour, double outerSide) {
  QxPoint q1 = unit.GetP6w();
  QxPoint q2 = unit.GetP7w();
  const std::vector<QxPoint>& outline = unit.GetOutlinePoints();
  // The outline is used only for cabinet forms with at least two points; otherwise the unit's
  // world corners P6 and P7 are used.
  if (IsCabinetForm(cft) && outline.size() >= 2) {
    q1 = ToWorld(unit, outline[0]);
    q2 = ToWorld(unit, outline[1]);
  }
  QxPoint r1 = neighbour.GetP5w();
  const QxPoint r2 = neighbour.GetP8w();
  if (IsCabinetForm(neighbour.F_GS(QX_CFT, "", 0, false, false))) {
    QxPoint corner = neighbour.GetP8();
    // The value defaults to the neighbour's DimY, so with no value set a 600-deep neighbour's
    // point moves from P8 by -600 in y.
    corner.y -= neighbour.GetDoubleGlobal(ATTR_DOUBLE_10550, neighbour.GetDimY(), 0);
    r1 = ToWorld(neighbour, corner);
  }
  const bool d1Fits = CQxMath3D::Equal(CQxMath3D::Distance(q1, r1), outerSide, CQxMath3D::EpsilonMed);
  const bool d2Fits = CQxMath3D::Equal(CQxMath3D::Distance(q2, r2), outerSide, CQxMath3D::EpsilonMed);
  // With both distances fitting the answer is false, and with only d1 fitting it is true. When d1
  // is off the answer is true, except for form "1", where it is false.
  if (d1Fits) return !d2Fits;
  return cft != "1";
}

}  // namespace

void KessaPruefeAbstandZurWand(CPO_QX& unit, KessaWandtestForm form) {
  CQxMc* mc = GetQxMc();
  // Without a controller no check runs and no marker is made.
  if (mc == nullptr) return;
  const CQxInfoCenter* info = GetQxInfoCenter();
  const std::string cft = unit.F_GS(QX_CFT, "", 0, false, false);
  const double outerSide = info->CtpTableGetInfoValue(&unit, CTP_QX_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
  const double middleSide = info->CtpTableGetInfoValue(&unit, CTP_QX_MITTELSEITE_DICKE_D, 0.0, "", "", false);

  const long customMake = JtTools::GetSonderanfertigungIstZustand(&unit, 7, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1);
  if ((customMake & kCustomMakeUnchecked) != 0) return;

  bool flag = false;
  const std::string rightGuid = unit.F_GS(FN_QX_GA_GUID_NACHBAR_RECHTS_S, "", 0, false, false);
  const CPO_QX* right = rightGuid.empty() ? nullptr : mc->SearchLObyGuid(rightGuid, -1);
  if (right != nullptr && right->GetTypeId() == TYPEID_SCHRANK &&
      (right->GetLongLocal(ATTR_LONG_10448, 0) & kNeighbourUnchecked) == 0) {
    flag = GapIsOff(unit, cft, *right, outerSide);
  }
  // The clearing applies to any right neighbour, not only a TYPEID_SCHRANK one.
  if (right != nullptr) {
    const std::string rightCft = right->F_GS(QX_CFT, "", 0, false, false);
    if (right->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) == "90G_ECK_L" || IsEndForm(rightCft)) {
      flag = false;
    }
  }

  double out1 = 0.0, out2 = 0.0, out3 = 0.0, out4 = 0.0;
  long outLong = 0;
  // The search reaches 50 from the unit's three local points P3, P7 and P2.
  const double wall = mc->TouchInfoGetNearestQuadDist(&unit, unit.GetP3(), unit.GetP7(), unit.GetP2(), kWallSearch, 3,
                                                      out1, out2, out3, out4, outLong, true, nullptr, "");
  // The wall counts as too close only for units without a form type, when the distance is below
  // twice the middle side but not equal to it. With a middle side of 19, a wall at 25 counts,
  // while walls at 19 and 40 do not.
  const bool wallTooClose = !CQxMath3D::Equal(wall, middleSide, CQxMath3D::EpsilonMed) &&
                            2.0 * middleSide > wall + CQxMath3D::EpsilonMed && cft.empty();
  if (wallTooClose) {
    if (form == KessaWandtestForm::kSchrank) {
      flag = true;
    } else {
      mc->TouchInfoFilterReset();
      mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0L);
      QxPoint hit;
      double distance = kWallSearch;
      // The line starts at the middle of the unit's x = DimX face and runs along +x for up to 50.
      const QxPoint start{unit.GetDimX(), unit.GetDimY() / 2.0, unit.GetDimZ() / 2.0};
      flag = mc->TouchInfoGetIntersectionLineWithPoly(&unit, start, CQxMath3D::GetVectorInX(), hit, distance, 1, "") !=
             nullptr;
    }
  }

  // With no finding the function returns without touching existing markers.
  if (IsEndForm(cft) || !flag) return;
  // The box is 20 deeper than the unit and shifted 20 toward negative y, the same box as the TIRN
  // crown marker.
  const MarkerRecord marker{
      .box = KessaBox{{unit.GetDimX(), unit.GetDimY() + 20.0, unit.GetDimZ()}, {0.0, -20.0, 0.0}, {}},
      .code = "10",
  };
  // The returned child is not checked.
  marker.Make(&unit, CHILD_MARKER_1234_123);
}

/*
 * Implements the shelf master base. The constructor adds the manufacturer stamp and the
 * master-object key, and pruefeDachhoehe passes the shelf roof message to the shared roof-height
 * step. Unlike the wardrobe bases, Run does not put the shelf on the floor. It keeps the first
 * original maximum height before the master pass, then writes the table values and the custom-make
 * permission. It then tests the widened top against the roof and prices custom makes with the
 * height left under a slope.
 */
#include "frame/bases/C_KESSA_MASTERPO_REGAL.h"

#include <string>

#include "frame/KessaErrorFrame.h"
#include "frame/bases/KessaManufacturer.h"
#include "frame/steps/KessaDachhoehe.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/JtRoofTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 18, .handlerLine = 178, .method = "C_KESSA_MASTERPO_REGAL::Run"};

}  // namespace

C_KESSA_MASTERPO_REGAL::C_KESSA_MASTERPO_REGAL() {
  StampKessaManufacturer(*this);
  AddKey(KEY_MASTER_OBJECT);
}

bool C_KESSA_MASTERPO_REGAL::pruefeDachhoehe(bool roofHit, double limit, bool showMarker) {
  return KessaPruefeDachhoehe(*this, roofHit, limit, showMarker, kKessaRoofMessageShelf);
}

void C_KESSA_MASTERPO_REGAL::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    // Reads a global double with default 0 at index 0.
    const auto global = [this](long id) { return GetDoubleGlobal(id, 0.0, 0); };
    // The first positive maximum height is kept as the shelf's original one.
    if (CQxMath3D::Equal(F_GD(FN_KESSA_DIMZ_MAX_ORGI_D, 0.0, 0, false, false), 0.0, CQxMath3D::EpsilonMed) &&
        GetDoubleLocal(ATTR_DIM_Z_MAX, 0.0) > 0) {
      // Once stored, the feature is no longer 0, so later runs keep this first value.
      F_SD(FN_KESSA_DIMZ_MAX_ORGI_D, GetDoubleLocal(ATTR_DIM_Z_MAX, 0.0));
    }
    C_KESSA_MASTERPO::Run();
    CQxInfoCenter* info = GetQxInfoCenter();
    info->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
    long carcassKey = -1;
    // Called for its effect on the object; carcassKey starts at -1 and is not read afterwards.
    JtTools::GetAusf_Von_VI_Mit_DaModellNr(this, AUSF_PROP_500, carcassKey, true, false, "", false);
    AddLong(ATTR_CUSTOM_MAKE_BITCODE,
            info->CtpTableGetInfoValue(this, CTP_QX_SONDERANFERTIGUNG_ERLAUBT_BITCODE_L, 0L, "", "", false), true);

    // Roof: the shelf's top, widened by the middle side, against the slope at its sides and back.
    JtRoofTools::SetRoofDistancePerpendicularToSideAndBack(this, 0.0, 0.0, "", -1, false);
    const double sideDistance = GetDoubleLocal(ATTR_DOUBLE_31020, 0.0);
    const double backDistance = GetDoubleLocal(ATTR_DOUBLE_31021, 0.0);
    AddString(ATTR_CONSTRUCTION_TYPE, F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false), true);
    // The middle-side thickness from the table widens the top on both sides.
    const double middleSide = info->CtpTableGetInfoValue(this, CTP_QX_MITTELSEITE_DICKE_D, 0.0, "", "", false);
    // Defaults to the object's DimZ when the local double is absent.
    const double height = GetDoubleLocal(ATTR_DOUBLE_10587, GetDimZ());
    // The three top corners lie at that height above the bottom points. Corners a and c move by
    // -middleSide in x and b by +middleSide; with P5.x 0, P6.x 600 and a middle side of 19, the
    // top runs from -19 to 619.
    const QxPoint a{GetP5().x - middleSide, GetP5().y, GetP1().z + height};
    const QxPoint b{GetP6().x + middleSide, GetP6().y, GetP2().z + height};
    const QxPoint c{GetP8().x - middleSide, GetP8().y, GetP4().z + height};
    const bool roofHit = JtRoofTools::RoofWithRoofIntersection_SeitlichHinten(
        this, a, b, c, GetWorldMatrix(), sideDistance, backDistance, 3, false, 0, 0.0, "", 0, 0);
    // The returned value is not used here.
    pruefeDachhoehe(roofHit, 70.0, true);

    // Height left under a slope at the side or the back.
    double underSlope = GetDimZ();
    // Only roof type 1 lowers the height. A low point of 4 or 2 subtracts global 31002 and a low
    // point of 8 subtracts global 31003. For example, DimZ 2000 with low point 8 and a value of
    // 300 leaves 1700.
    if (GetLongLocal(ATTR_ROOF_31000, -1) == 1) {
      const long lowPoint = GetLongLocal(ATTR_ROOF_31001, -1);
      if (lowPoint == 4 || lowPoint == 2) underSlope -= global(ATTR_ROOF_31002);
      if (lowPoint == 8) underSlope -= global(ATTR_ROOF_31003);
    }
    // Widths above 525 use size class "B" and widths up to 525 use "S"; a width of 600 gives "B".
    const std::string sizeClass = GetDimX() > 525.0 ? "B" : "S";
    // The call passes the maximum width, the actual depth and the height left under the slope.
    JtTools::MakeSonderanfertigungAufpreise(this, "", sizeClass, 0, "C_KESSA_MASTERPO_REGAL::Run", 147,
                                            global(ATTR_DIM_X_MAX), GetDimY(), underSlope, global(ATTR_DIM_X_MAX),
                                            global(ATTR_DIM_Y_MAX), global(ATTR_DIM_Z_MAX), "", "", nullptr, 1);
    setzeDimensionsMerkmale();
  });
}

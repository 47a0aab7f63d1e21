/*
 * Runs the evaluation shared by the own master objects in two stages. Inside one error frame come
 * the article details, offsets, height features, division and the host's master evaluation. An
 * error there ends only that stage. The steps after the frame then derive size limits, size
 * classes, roof-slope features, the bounding cuboid and the positions from whatever the object
 * holds at that point. The lowest-height feature is written inside the frame and may be
 * overwritten later by the roof-slope step, so that order decides which value survives.
 */
#include "frame/bases/C_KESSA_MASTERPO.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/bases/KessaManufacturer.h"
#include "frame/steps/KessaCftOffsets.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 15, .handlerLine = 46, .method = "C_KESSA_MASTERPO::Run"};

// The first positive maximum height the object had is kept for its whole life.
void KeepFirstMaximumHeight(CPO_QX& master) {
  // A stored value away from zero means a height was already kept, so this step leaves it as it
  // is.
  if (!CQxMath3D::Equal(master.F_GD(FN_KESSA_DIMZ_MAX_ORGI_D, 0.0, 0, false, false), 0.0, CQxMath3D::EpsilonMed)) {
    return;
  }
  const double maximumHeight = master.GetDoubleLocal(ATTR_DIM_Z_MAX, 0.0);
  // A zero or negative maximum leaves the feature at zero, so a later pass tries again.
  if (maximumHeight > 0) master.F_SD(FN_KESSA_DIMZ_MAX_ORGI_D, maximumHeight);
}

// Roof slope over the object, from the roof type (31000, negative: no roof), the side the slope falls to (31001:
// 2 right, 8 left, 4 back) and the heights 31002, 31003 and 31005: the slope distance, and the lowest height, which
// replaces the object's lowest height when attribute 10541 is above 8.
void SetRoofSlopeFeatures(CPO_QX& master) {
  const long roofType = master.GetLongLocal(ATTR_ROOF_31000, -1);
  const long lowPoint = master.GetLongLocal(ATTR_ROOF_31001, -1);
  const double height2 = master.GetDoubleLocal(ATTR_ROOF_31002, 0.0);
  const double height3 = master.GetDoubleLocal(ATTR_ROOF_31003, 0.0);
  const double height5 = master.GetDoubleLocal(ATTR_ROOF_31005, 0.0);
  // Without a roof, the four side and front slope heights all take the object's full height, and
  // the slope steps below still run.
  if (roofType < 0) {
    for (const char* feature : {FN_BG_MITTEL_SEITENHOEHE_DACHSCHR_D, FN_BG_AS_LINKS_SEITENHOEHE_DACHSCHR_D,
                                FN_BG_AS_RECHTS_SEITENHOEHE_DACHSCHR_D, FN_BG_FRONTHOEHE_DACHSCHR_D}) {
      master.F_SD(feature, master.GetDimZ());
    }
  }
  const double top = master.GetP5().z;
  double slope = 0.0;
  double lowest = top;
  // Example: side 2, top 2400, 31003 = 300 and 31005 = 100 give slope 200 and lowest 2100. Any
  // side value other than 2, 8 or 4 leaves slope 0 and lowest at the top.
  if (lowPoint == 2) {
    slope = height3 - height5;
    lowest = top - height3;
  } else if (lowPoint == 8) {
    slope = height5 - height3;
    lowest = top - height2;
  } else if (lowPoint == 4) {
    slope = height5 - height3;
    // A back slope changes the lowest height only for roof types 1 and 2; any other type keeps the
    // top.
    if (roofType == 1) lowest = top - height5;
    if (roofType == 2) lowest = top - height3;
  }
  master.F_SD(FN_ABSTAND_OBERBODEN_DACHSCHRAEGE_D, slope);
  if (master.GetLongLocal(ATTR_LONG_10541, 0) > 8) master.F_SD(FN_KESSA_PO_LOWEST_DZ_D, lowest);
}

}  // namespace

C_KESSA_MASTERPO::C_KESSA_MASTERPO() {
  StampKessaManufacturer(*this);
  AddKey(KEY_MASTER_OBJECT);
}

void C_KESSA_MASTERPO::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
    FeatureDelFeature(FN_QX_PROG_FOR_CALC_ADDON_S);
    CftOffsetsSetzen();
    // Starts the lowest height at the full height; SetRoofSlopeFeatures replaces it after the
    // frame when attribute 10541 is above 8.
    F_SD(FN_KESSA_PO_LOWEST_DZ_D, GetDimZ());
    KeepFirstMaximumHeight(*this);
    if (const std::string division = InfoConstantS(this, "PRODUKTSPARTE"); !division.empty()) {
      F_SS(CTP_KESSA_PRODUKTSPARTE_ID_S, division);
    }
    CPO_MASTERPO::Run();
    GetQxInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, 5, 2, 1);
  });

  MinMaxMasseSetzen();
  setzeDimensionsMerkmale();
  SetRoofSlopeFeatures(*this);
  AddKey(KEY_BOUNDING_CUBOID);
  CJtPolygonHelper::PPQuader11(this, 0, 0, 0, GetDimX(), GetDimY(), GetDimZ(), KEY_BOUNDING_CUBOID, POLY_ALL_FACES,
                               false, POLY_KIND_50010, 0);
  // A position the host refuses ends the pass: the later positions and the recommendation wait for the next pass.
  if (!MakeGlobalPositions(this)) return;
  GetKessaUtil()->SetAufpreisZusatzEmpfehlung(this);
}

void C_KESSA_MASTERPO::CftOffsetsSetzen() {
  SetKessaCftOffsets(this, {.hingeSideAttribute = ATTR_HINGE_SIDE, .retryZeroByProgramTable = true});
}

void C_KESSA_MASTERPO::MinMaxMasseSetzen() {
  const std::string typeCode5 = GetStringGlobal(ATTR_TYPE_CODE_5, "", 0);
  const struct {
    const char* column;
    long attribute;
  } limits[] = {
      {CTP_KESSA_ADD_DZ_MIN_D, ATTR_DOUBLE_10494}, {CTP_KESSA_ADD_DZ_MAX_D, ATTR_DOUBLE_10495},
      {CTP_KESSA_ADD_DY_MIN_D, ATTR_DOUBLE_10492}, {CTP_KESSA_ADD_DY_MAX_D, ATTR_DOUBLE_10493},
      {CTP_KESSA_ADD_DX_MIN_D, ATTR_DOUBLE_10490}, {CTP_KESSA_ADD_DX_MAX_D, ATTR_DOUBLE_10491},
  };
  for (const auto& limit : limits) {
    // A column with no positive value for this type code leaves its attribute as it was; for
    // example, a zero DX minimum writes nothing to 10490.
    const double value = GetQxInfoCenter()->CtpTableGetInfoValue(this, limit.column, 0.0, "", typeCode5, false);
    if (value > 0) AddDouble(limit.attribute, value, true);
  }
}

void C_KESSA_MASTERPO::setzeDimensionsMerkmale() {
  // Depth comes from attribute 10551 and falls back to the object's own depth when that attribute
  // is absent.
  const double depth = GetDoubleGlobal(ATTR_DOUBLE_10551, GetDimY(), 0);
  const struct {
    const char* table;
    double value;
    const char* feature;
  } classes[] = {
      {"-dx_merkmal", GetDimX(), FN_KESSA_DX_MERKMAL_S},
      {"-dy_merkmal", depth, FN_KESSA_DY_MERKMAL_S},
      {"-dz_merkmal", GetDimZ(), FN_KESSA_DZ_MERKMAL_S},
      {"-dz_merkmal_genau", GetDimZ(), FN_KESSA_DZ_MERKMAL_GENAU_S},
  };
  // The height is classed twice, in -dz_merkmal and in -dz_merkmal_genau, each into its own
  // feature.
  for (const auto& sizeClass : classes) {
    F_SS(sizeClass.feature,
         GetQxInfoCenter()->BereichTableGetInfoValue(this, sizeClass.table, sizeClass.value, "", "", 0));
  }
}

#include "lines/grelind/C_KESSA_GRELIND_GA_DREHTUERSCHRANK.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaGaEvaluation.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindGaCabinetSteps.h"
#include "lines/grelind/GrelindGaModel.h"
#include "lines/grelind/GrelindGaRunValues.h"
#include "objects/fittings/KessaZubehoerModell.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtRoofTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 20, .handlerLine = 875, .method = "C_KESSA_GRELIND_GA_DREHTUERSCHRANK::Run"};

// The accessory model number of the carcass finish, else the program's, stored also when empty.
void WriteAccessoryModel(CPO_QX* cabinet, const std::string& carcass) {
  const std::string byCarcass =
      GetQxInfoCenter()->CtpTableGetInfoValue(cabinet, CTP_KESSA_ZUBEH_MODNR_S, std::string(), carcass, "", true);
  cabinet->F_SS(FN_KESSA_ZUBEH_MODNR_S, byCarcass.empty() ? KessaProgramAccessoryModel(*cabinet) : byCarcass);
}

// A roof slope over the back leaves the cabinet too little depth when it comes down at the back (kinds 1 and 4), or
// when a back slope (kinds 2 and 4) leaves less than the program's rest depth in front of it. Marks the cabinet
// with "52"; false when the host gives no marker.
bool CheckRoofSlope(CPO_QX* cabinet) {
  JtRoofTools::SetRoofDistancePerpendicularToSideAndBack(cabinet, 0.0, 0.0, "", -1, false);
  const long roofKind = cabinet->GetLongLocal(ATTR_ROOF_31000, -1);
  const long slopeKind = cabinet->GetLongLocal(ATTR_ROOF_31001, -1);
  cabinet->FeatureDelFeature(FN_KESSA_ABSCHR_FRONTAUFPR_D);
  const double rest = GetQxInfoCenter()->CtpTableGetInfoValue(cabinet, CTP_KESSA_MASSKONSTANTE_D, 0.0,
                                                              "ABSCHR_RUECKS_RESTMASS", "", true);
  if (rest <= 0.0 || slopeKind != 4) return true;
  CQxMc* mc = GetQxMc();
  const bool tooShallow = roofKind == 2 && mc != nullptr && cabinet->GetDimY() - mc->RoofGetRoof_l1() < rest;
  if (roofKind != 1 && !tooShallow) return true;
  return GaMarkInFront(cabinet, CHILD_MARKER_1272_345, "52") != nullptr;
}

void LayPolygons(CPO_MASTERPO* cabinet) {
  const QxPoint dim = cabinet->GetDim();
  CJtPolygonHelper::MakeContactpolyQuader11(cabinet, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_GRELIND_GA_DREHTUERSCHRANK,
                                            POLY_ALL_FACES, false, false);
  CJtPolygonHelper::MakePickpolyQuader(cabinet, 0, 0, 0, dim.x, dim.y, dim.z, TYPEID_GRELIND_GA_DREHTUERSCHRANK, 1, 2,
                                       3, 4, 5, 6);
  GetKessaUtil()->MakeAusdruckInfopoint(cabinet, dim.x, dim.y, dim.z, 0.0, 0.0, 0.0);
}

// The body named after construction type and role, when the cabinet has a construction type, and the host's two
// offsets in every case. False when the host gives no body.
bool MakeBody(CPO_QX* cabinet, const GrelindGaCabinetValues& v) {
  if (!v.constructionType.empty()) {
    const GeometryRecord body{.box = KessaBox{cabinet->GetDim(), {}, {}},
                              .graphicName = v.constructionType + "_" + v.gaRole};
    if (body.Make(cabinet, CHILD_PART_100_600) == nullptr) return false;
  }
  cabinet->AddDouble(ATTR_OFFSET_10756, -15.0, true);
  cabinet->AddDouble(ATTR_OFFSET_10757, -65.0, true);
  return true;
}

// Where the program shows dimension chains, the info point spans the cabinet with its outer sides: a base element
// reaches over the left side, and a plain form also over the right side; a corner form instead reaches over the
// front.
void WriteDimensionChain(CPO_MASTERPO* cabinet) {
  if (InfoConstantL(cabinet, "GA_MASSKETTEN_DARSTELLUNG") == 0) return;
  QxPoint low{0.0, 0.0, 0.0};
  QxPoint high = cabinet->GetDim();
  const double outer = GetQxInfoCenter()->CtpTableGetInfoValue(cabinet, CTP_QX_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
  const bool base = cabinet->GetStringGlobal(ATTR_GA_ROLE, "", 0) == "G";
  const std::string form = cabinet->F_GS(QX_CFT, "", 0, false, false);
  const bool corner = form == "1" || form == "2";
  if (base) low.x -= outer;
  if (!corner) high.x += outer;
  if (corner) low.y -= outer;
  WriteLineOutline(cabinet, low, high);
}

}  // namespace

C_KESSA_GRELIND_GA_DREHTUERSCHRANK::C_KESSA_GRELIND_GA_DREHTUERSCHRANK() {
  m_lTypeId = TYPEID_GRELIND_GA_DREHTUERSCHRANK;
  SetTypeText("C_KESSA_GRELIND_GA_DREHTUERSCHRANK");
  AddLong(ATTR_NEIGHBOUR_CHECK, 192, true);
  AddDouble(ATTR_NEIGHBOUR_CHECK_VALUE, 50.0, true);
}

void C_KESSA_GRELIND_GA_DREHTUERSCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO_GRELIND_GA::Run();
    GrelindGaCabinetValues values = ReadGrelindGaCabinetValues(this);
    WriteAccessoryModel(this, values.korpus.value);
    if (!CheckRoofSlope(this)) return;
    JtTools::LinkFittingWithBG(this, "DIAG_ECK_LINKS", "DIAG_ECK_RECHTS", 1);
    JtTools::LinkFittingWithBG(this, "DIAG_ECK_RECHTS", "DIAG_ECK_LINKS", 1);
    FindGrelindGaNeighbours(this, values);
    LayPolygons(this);
    if (!MakeBody(this, values)) return;
    if (!SetGrelindGaModelNumbers(this, values)) return;
    SetGrelindGaSidePosts(this, values);
    CheckGrelindGaCustomMake(this, values);
    if (!ApplyGrelindGaRowRules(this, values)) return;
    SetGrelindGaGripOptionSurcharge(this, values);
    GetKessaUtil()->GrelindSetzeAussenblendenAnbauschrank(this);
    GetKessaUtil()->SetAusklinkungsObj(this);
    WriteDimensionChain(this);
    ChildRun(0);
  });
}

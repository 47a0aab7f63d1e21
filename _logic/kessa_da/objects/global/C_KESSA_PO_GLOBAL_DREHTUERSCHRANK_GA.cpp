#include "objects/global/C_KESSA_PO_GLOBAL_DREHTUERSCHRANK_GA.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalGaDrop.h"
#include "objects/global/KessaGlobalGaRun.h"
#include "objects/global/KessaGlobalPlacement.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CQxDaTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 20, .handlerLine = 334, .method = "C_KESSA_PO_GLOBAL_DREHTUERSCHRANK_GA::Run"};
constexpr long kPlantypeLine = 48;

// The crown line's longest length, shortened at each end that lies on a unit of cabinet form type "1" or "2".
constexpr double kCrownLineLength = 1991.0;
constexpr double kCrownLineEndCut = 85.0;
constexpr char kGenlineOwnerTable[] = "QX_GENLINEOWNER";

constexpr double kRoofSideDistance = 40.0;

// Whether the owner named in column 0 of the row is a unit of cabinet form type "1" or "2".
bool OwnerEndsOnCorner(const CQxStringTable& owners, long row) {
  const std::string guid = owners.GetString(0, row, "");
  const CPO_QX* owner = guid.empty() ? nullptr : GetQxMc()->SearchLObyGuid(guid, -1);
  return owner != nullptr && KessaIsCornerFormType(KessaFormType(*owner));
}

// The crown sections the unit owns: where the crown line they lie on starts (first owner) or ends (last owner) on a
// corner form type, the line may not reach its full length.
void LimitCrownLineLength(CPO_GA_MASTERPO& unit) {
  CQxVectorString sections;
  JtTools::SearchIfIsGenlineOwnerQZ(&unit, sections, TYPEID_JT_GLOBAL_GENLINE_KRANZABSCHNITT);
  unit.FeatureDelFeature(LVC_GL_MAXLENGTH_LOCAL_D);
  bool firstEnd = false;
  bool lastEnd = false;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const CPO_QX* section = GetQxMc()->SearchLObyGuid(sections.at(i), -1);
    const CPO_QX* line = section == nullptr ? nullptr : section->GetParentLO();
    const CQxStringTable* owners =
        line == nullptr ? nullptr : line->GetTableContainer().GetTablePointer(kGenlineOwnerTable);
    if (owners == nullptr || owners->GetRowCount() <= 1) continue;
    firstEnd = firstEnd || OwnerEndsOnCorner(*owners, 0);
    lastEnd = lastEnd || OwnerEndsOnCorner(*owners, owners->GetRowCount() - 1);
  }
  if (!firstEnd && !lastEnd) return;
  double length = firstEnd ? kCrownLineLength - kCrownLineEndCut : kCrownLineLength;
  if (lastEnd) length -= kCrownLineEndCut;
  unit.F_SD(LVC_GL_MAXLENGTH_LOCAL_D, length);
}

// The role of the article search; beside a built-in shelf element on its left the unit is the base of the row and
// carries the outer side on its left.
std::string DecideRole(CPO_GA_MASTERPO& unit, double outerSide) {
  const CPO_GA_MASTERPO* left = unit.GetNachbarLinks();
  if (left == nullptr || left->GetTypeId() != TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA) return KessaGlobalGaRole(unit);
  unit.AddString(ATTR_GA_ROLE, "G", true);
  unit.F_SD(FN_QX_GA_MASTERPO_SEITE_LINKS_STAERKE_D, outerSide);
  return "G";
}

// The left side, and on the right a middle side towards a right neighbour, else an outer side.
void MakeSides(CPO_GA_MASTERPO& unit) {
  unit.ErstelleSeiteLinks(2, 0, "GA_Seite_links", false);
  unit.ErstelleSeiteRechts(3, 0, unit.NachbarRechts() ? "GA_Seite_mitte" : "GA_Seite_rechts", false);
}

// A base unit saves its current hinge side on every run.
void SaveBaseUnitHingeSide(CPO_GA_MASTERPO& unit) {
  const std::string hinge = unit.GetStringLocal(ATTR_HINGE_SIDE, "");
  if (!hinge.empty() && unit.GetStringGlobal(ATTR_GA_ROLE, "", 0) == "G") {
    unit.AddString(ATTR_HINGE_SIDE_SAVED, hinge, true);
  }
}

// A custom front width, height or side bevel may not be ordered where the front finish must not be shortened.
void CheckFrontShortening(CPO_GA_MASTERPO& unit, const std::string& frontFinish) {
  const bool customFront = unit.F_GL(FN_KESSA_SOANF_GLOBAL_FRONT_DX_L, 0, 0, false, false) == 1 ||
                           unit.F_GL(FN_KESSA_SOANF_GLOBAL_FRONT_DZ_L, 0, 0, false, false) == 1 ||
                           unit.F_GL(FN_KESSA_SOANF_GLOBAL_FRONT_ABSCHRAEGUNG_SEITLICH_L, 0, 0, false, false) == 1;
  if (!customFront) return;
  const double forbidden = GetQxInfoCenter()->CtpTableGetInfoValue(&unit, CTP_KESSA_INFOKONSTANTE_L, 0.0, frontFinish,
                                                                   "darfKeineKuerzungFront", true);
  if (forbidden == 1.0) unit.RedBoxAddEntry("kuerzungfront");
}

// The outline of a unit with a cabinet form type: widened by the outer side on the right (on the front for the
// corner types), and on the left for a base unit.
void SetOutline(CPO_GA_MASTERPO& unit, const std::string& formType, double outerSide) {
  if (formType.empty()) return;
  QxPoint nearCorner{0.0, 0.0, 0.0};
  QxPoint farCorner{unit.GetDimX(), unit.GetDoubleLocal(ATTR_DOUBLE_10647, 0.0) + unit.GetDimY(), unit.GetDimZ()};
  if (KessaIsCornerFormType(formType)) {
    nearCorner.y = -outerSide;
  } else {
    farCorner.x = unit.GetDimX() + outerSide;
  }
  if (unit.GetStringGlobal(ATTR_GA_ROLE, "", 0) == "G") nearCorner.x = -outerSide;
  CPolyline& outline = unit.GetPrintPolyline();
  outline.Reset();
  outline.AddVertex(nearCorner, 0.0, false, 0.0, "");
  outline.AddVertex(farCorner, 0.0, false, 0.0, "");
}

}  // namespace

C_KESSA_PO_GLOBAL_DREHTUERSCHRANK_GA::C_KESSA_PO_GLOBAL_DREHTUERSCHRANK_GA() {
  StampKessaGlobalGaUnit(*this, TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA, "C_KESSA_PO_GLOBAL_DREHTUERSCHRANK_GA");
}

void C_KESSA_PO_GLOBAL_DREHTUERSCHRANK_GA::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    SetDachschraegenVerwalten(false);
    SetPreventRedBoxCreation(true);
    AddKey(KEY_10528);
    const KessaGlobalGaInputs inputs = PrepareKessaGlobalGaUnit(*this, kRunFrame.method, kPlantypeLine);
    long key709 = JtTools::GetAusfKey_With_DaModellNr(this, AUSF_PROP_709);
    JtTools::GetAusf_Von_VI_Mit_DaModellNr(this, AUSF_PROP_709, key709, true, false, "", false);
    const std::string frontFinish = CQxDaTools::GetAusfuehrung(this, AUSF_PROP_701, false);
    ValidateKessaGlobalGaUnit(*this);
    const double outerSide = InfoConstantD(this, "GA_AUSSENSEITE_DX");
    SetAussenseitenStaerke(outerSide);
    SetMittelseitenStaerke(InfoConstantD(this, "GA_MITTELSEITE_DX"));
    C_KESSA_MASTERPO_GLOBAL_GA::Run();
    LimitCrownLineLength(*this);
    const std::string role = DecideRole(*this, outerSide);
    const std::string formType = KessaFormType(*this);
    SetKessaGlobalGaArticle(*this, inputs, TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA,
                            formType == "6" ? "" : KessaGlobalGaSearchHinge(*this), role);
    if (formType == "2") {
      SetGAVerhaltensbit(1);
      F_SS(FN_KESSA_SCHLEPPSOCKELOPTION_S, "_SCHLEPPSOCKEL");
    }
    SetDachAbstandSeitlich(kRoofSideDistance);
    MakeSides(*this);
    BuildKessaGlobalGaBody(*this, inputs.article);
    KeepKessaGlobalGaHingeSide(*this, KessaGaHingeD::kDropsRowKey);
    SaveBaseUnitHingeSide(*this);
    AddDouble(ATTR_GA_SHIFT_1, outerSide, true);
    AddDouble(ATTR_GA_SHIFT_2, outerSide, true);
    CheckFrontShortening(*this, frontFinish);
    SetOutline(*this, formType, outerSide);
    ChildRun(0);
  });
}

bool C_KESSA_PO_GLOBAL_DREHTUERSCHRANK_GA::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropKessaGlobalGaUnit(*this, mode, matrix, KessaGlobalGaDropKind::kHingedDoorUnit);
}

#include "lines/murven/MurvenGaCabinetRules.h"

#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "frame/steps/KessaGaAttachmentSize.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "lines/murven/MurvenGaSteps.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaChildId kCrownCustomMake{23465, 4565434};
constexpr KessaChildId kCrownlessVolume{3453, 0};
constexpr char kFlushShelfSuffix[] = "_ANSCHLUSS_BUENDIG_RECHTS";
constexpr char kNoCrown[] = "PP_0";

// The neighbours the cabinet's volume tables name: the last MURVEN cabinet on either side, and whatever stands last
// on its right.
struct RowNeighbours {
  CPO_QX* left = nullptr;
  CPO_QX* right = nullptr;
  CPO_QX* anyRight = nullptr;
};

// The last object of the table that resolves and, when a type is given, has that type.
CPO_QX* LastNeighbour(CPO_QX* cabinet, const char* table, long type) {
  const CQxStringTable* rows = cabinet->GetTableContainer().GetTablePointer(table);
  CQxMc* mc = GetQxMc();
  if (rows == nullptr || mc == nullptr) return nullptr;
  CPO_QX* last = nullptr;
  for (long row = 0; row < rows->GetRowCount(); ++row) {
    CPO_QX* neighbour = mc->SearchLObyGuid(rows->GetString(0, row, ""), -1);
    if (neighbour != nullptr && (type == 0 || neighbour->GetTypeId() == type)) last = neighbour;
  }
  return last;
}

RowNeighbours FindNeighbours(CPO_QX* cabinet) {
  return {LastNeighbour(cabinet, kVolumeNeighboursLeft, TYPEID_MURVEN_GA_DREHTUERSCHRANK),
          LastNeighbour(cabinet, kVolumeNeighboursRight, TYPEID_MURVEN_GA_DREHTUERSCHRANK),
          LastNeighbour(cabinet, kVolumeNeighboursRight, 0)};
}

bool IsCornerSkCabinet(const CPO_QX* neighbour) {
  return neighbour != nullptr && neighbour->GetStringGlobal(ATTR_TYPE_CODE_3, "", 0).find("DT_SK") != std::string::npos;
}

// A neighbour whose doors open towards the cabinet from the given hinge side.
bool HingesTowards(const CPO_QX* neighbour, const char* hinge) {
  return neighbour != nullptr && neighbour->GetStringLocal(ATTR_HINGE_SIDE, "") == hinge &&
         neighbour->F_GL(FN_KESSA_SOANF_GLOBAL_ANZ_TUEREN_L, 0, 0, false, false) > 0;
}

// Hinge sides that clash with a corner cabinet beside the cabinet, where the program checks its construction type.
void CheckCornerHinges(CPO_QX* cabinet, const MurvenGaCabinetValues& v, const RowNeighbours& n) {
  const std::string construction = cabinet->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  if (InfoConstantL(cabinet, "ECKSCHRANK_ANSCHLAG_REDBOX", construction) == 0) return;
  if (v.frontPicture == "kov5_front_3" || (v.frontPicture == "kov5_front_2" && v.frontFamily == "SPIEGEL")) {
    if (v.hingeSide == "L" && IsCornerSkCabinet(n.right)) RedBoxCode{"eckanbauanschlagrechts"}.AddTo(cabinet);
    if (v.hingeSide == "R" && IsCornerSkCabinet(n.left)) RedBoxCode{"eckanbauanschlaglinks"}.AddTo(cabinet);
  }
  if (v.cornerType == "2" && !v.hingeSide.empty() &&
      ((HingesTowards(n.left, "L") && v.hingeSide == "R") || (HingesTowards(n.right, "R") && v.hingeSide == "L"))) {
    RedBoxCode{"anbauEckschrank45Griffanschlag"}.AddTo(cabinet);
  }
}

// The crown surcharge of a cabinet with a row model number, and its custom make when the cabinet is narrower or
// wider than the topmost object's maximum width.
void OrderCrownSurcharge(CPO_QX* cabinet, const MurvenGaCabinetValues& v) {
  const std::string& crownType = v.crownType.value;
  const std::string article =
      SurchargeRangeLookup(cabinet, crownType + "_" + v.construction, cabinet->GetDimX(), cabinet->GetDimY());
  if (article.empty()) return;
  const std::string crownModel = LineModelQuery(cabinet, false, crownType, v.carcass);
  if (v.rowModel.empty()) return;
  CPO_QX* crown = OrderMurvenCrown(cabinet, crownModel, article);
  if (crown != nullptr) crown->AddLongTemp(ATTR_POS_KIND, 0);

  const std::string customArticle = GetQxInfoCenter()->CtpTableGetInfoValue(
      cabinet, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S, std::string(), "DREHTUER", crownType + "_DX", true);
  const CPO_QX* highest = JtTools::SearchHighestPo(cabinet, 1, 0, 0, false);
  if (customArticle.empty() || CQxMath3D::Equal(cabinet->GetDimX(), highest->GetDimMax(0), 0.001)) return;
  CPO_QX* custom = CQXBasicTools::ErzeugeAufpreis(cabinet, customArticle, kCrownCustomMake.main, kCrownCustomMake.sub,
                                                  0.0, 1, true, "", false);
  if (custom == nullptr) return;
  custom->AddLongTemp(ATTR_POS_KIND, 0);
  // Without a crown position there is nothing to link the custom make to.
  if (crown != nullptr) custom->AddString(ATTR_REFERENCE_GUID, crown->GetGUID(), true);
}

// While the crown is hidden, a plain volume stands for the cabinet without its crown.
void HideCrown(CPO_QX* cabinet) {
  cabinet->DelLong(ATTR_LONG_10740);
  if (!SetMurvenKranzAusblenden(cabinet)) return;
  const double crownHeight = InfoConstantD(cabinet, "KRANZ_DZ");
  if (CPO_QX* volume = RequestKessaChild(cabinet, kCrownlessVolume, CLASS_PLAIN_VOLUME)) {
    volume->SetDim(cabinet->GetDimX(), cabinet->GetDimY(), cabinet->GetDimZ() - crownHeight);
    volume->SetPos(0.0, 0.0, 0.0);
  }
  cabinet->AddLong(ATTR_LONG_10740, 1, true);
}

}  // namespace

void ApplyMurvenGaRowRules(CPO_QX* cabinet, const MurvenGaCabinetValues& v) {
  const RowNeighbours neighbours = FindNeighbours(cabinet);
  CheckCornerHinges(cabinet, v, neighbours);
  GaCheckAttachmentSize(cabinet, v.cornerType, neighbours.left);

  const bool flushShelfRight = neighbours.anyRight != nullptr &&
                               neighbours.anyRight->F_GL(FN_KESSA_REGAL_FRONT_BUENDIG_LINKS, 0, 0, false, false) == 1;
  cabinet->F_SS(FN_KESSA_KRANZ_SUFFIX_S, flushShelfRight ? kFlushShelfSuffix : "");

  OrderCrownSurcharge(cabinet, v);
  cabinet->GetGenLines().Reset();
  const bool crownLine = PlaceMurvenCrownLine(cabinet, v.crownType.key);
  const std::string& crownType = v.crownType.value;
  if (InfoConstantL(cabinet, "DREHTUER_PASSEPARTOUT_GA_VERBUND") == 1 && v.cornerType.empty() && !crownLine &&
      !crownType.empty() && crownType != kNoCrown) {
    GetKessaUtil()->SetzeDrehtuerGAKranzverbund(cabinet, crownType);
  }
  HideCrown(cabinet);
}

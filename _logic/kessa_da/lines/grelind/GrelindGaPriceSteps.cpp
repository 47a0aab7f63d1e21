// The steps that put prices on a GRELIND base-and-attachment cabinet: side posts with their corner pieces at the
// open ends of its row, the custom make of a cabinet off its maximum size, and the grip-option surcharge.
#include <string>

#include "KessaUtil/KessaFormType.h"
#include "KessaUtil/KessaSurchargePosition.h"
#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "kessa_keys.h"
#include "lines/grelind/GrelindGaCabinetSteps.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CSearchLOList.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/CQxDaTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr KessaChildId kSidePostSurcharge{743535, 553};
constexpr KessaChildId kCustomHeight{23465, 2435463};
constexpr KessaChildId kCustomWidth{23465, 4565434};
constexpr KessaChildId kGripOptionSurcharge{20240126, 92852};
constexpr char kNoPassepartout[] = "PP_0";
constexpr char kStandardGrip[] = "griff_std";
constexpr char kCornerSuffix[] = "_ECK";
constexpr long kAxisX = 0;
constexpr long kAxisZ = 2;
constexpr double kSizeTolerance = 0.001;

// Whether the cabinet's size on the axis differs from the maximum size of the topmost object above it.
bool OffMaximumSize(CPO_QX* cabinet, long axis) {
  const CPO_QX* highest = JtTools::SearchHighestPo(cabinet, 1, 0, 0, false);
  if (highest == nullptr) highest = cabinet;
  return !CQxMath3D::Equal(cabinet->GetDim()[static_cast<std::size_t>(axis)], highest->GetDimMax(axis), kSizeTolerance);
}

// A corner-form cabinet also counts as attached on a side whose first volume neighbour is a cabinet of its own type.
bool SameTypeVolumeNeighbour(CPO_QX* cabinet, const char* table) {
  const CPO_QX* neighbour = FirstVolumeNeighbour(cabinet, table);
  return neighbour != nullptr && neighbour->GetTypeId() == cabinet->GetTypeId();
}

// The custom-make surcharge of the passe-partout type for one axis, when the cabinet is off its maximum size there.
void OrderCustomMake(CPO_QX* cabinet, const std::string& sub, long axis, KessaChildId id) {
  const std::string number = GetQxInfoCenter()->CtpTableGetInfoValue(cabinet, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S,
                                                                     std::string(), "DREHTUER", sub, true);
  if (number.empty() || !OffMaximumSize(cabinet, axis)) return;
  CQXBasicTools::ErzeugeAufpreis(cabinet, number, id.main, id.sub, 0.0, 1, true, "", false);
}

// The left side post: its surcharge with the property keys of the surcharge article, and the custom makes of the
// post, all only when the program has a side-post model for the passe-partout type and colour.
void OrderLeftSidePost(CPO_QX* cabinet, const GrelindGaCabinetValues& values, const std::string& surcharge) {
  const std::string& type = values.passepartoutType.value;
  const std::string model = GetQxInfoCenter()->QueryTableGetInfoValue(cabinet, "-q-modellnr", false, false, 0, type,
                                                                      values.passepartoutColour.value);
  if (model.empty()) return;
  CPO_QX* post =
      KessaSurcharge{.model = model, .article = surcharge, .id = kSidePostSurcharge, .secondFlag = false}.Order(
          cabinet);
  // A surcharge the host does not give gets no values; the custom makes are ordered all the same.
  if (post != nullptr) {
    post->AddLongTemp(ATTR_POS_KIND, 0);
    CQXBasicTools::SetPropertyKeysViaAusfBit(post, surcharge, false, false);
  }
  OrderCustomMake(cabinet, type + "_DZ", kAxisZ, kCustomHeight);
  OrderCustomMake(cabinet, type + "_DX", kAxisX, kCustomWidth);
}

void MakeCornerPiece(CPO_QX* cabinet, KessaChildId id, const std::string& graphicName) {
  GeometryRecord{.box = KessaBox{cabinet->GetDim(), {}, {}}, .graphicName = graphicName}.Make(cabinet, id);
}

}  // namespace

void SetGrelindGaSidePosts(CPO_QX* cabinet, const GrelindGaCabinetValues& values) {
  const long posts = InfoConstantL(cabinet, "SEITENSTOLLEN_ANBAUSITUATION");
  const std::string& type = values.passepartoutType.value;
  if (type == kNoPassepartout) DelFinishKey(*cabinet, values.passepartoutColour.key);
  if (posts != 1) return;

  const std::string form = KessaFormType(*cabinet);
  bool attachedLeft = cabinet->GetLongLocal(ATTR_GA_LEFT_NEIGHBOUR, 0) != 0;
  bool attachedRight = cabinet->GetLongLocal(ATTR_GA_SIDE_POSITION, 0) != 0;
  if (!form.empty()) {
    attachedLeft = attachedLeft || SameTypeVolumeNeighbour(cabinet, kVolumeNeighboursLeft);
    attachedRight = attachedRight || SameTypeVolumeNeighbour(cabinet, kVolumeNeighboursRight);
  }
  const std::string surcharge = SurchargeRangeLookup(cabinet, type, cabinet->GetDimZ(), cabinet->GetDimY());
  if (surcharge.empty()) return;

  const std::string piece = type + (form.empty() ? "" : kCornerSuffix);
  if (!attachedLeft) {
    OrderLeftSidePost(cabinet, values, surcharge);
    MakeCornerPiece(cabinet, CHILD_PART_90_1, piece + "_L");
  }
  if (!attachedRight) MakeCornerPiece(cabinet, CHILD_PART_90_2, piece + "_R");
}

void CheckGrelindGaCustomMake(CPO_QX* cabinet, const GrelindGaCabinetValues& values) {
  GetKessaUtil()->SetzeGrelindSchrankSonderanfertigung(cabinet);
  const long invalid = InfoConstantL(cabinet, "KUERZUNG_UNGUELTIG_DX", values.absetzung.value);
  if (invalid != 0 && OffMaximumSize(cabinet, kAxisX)) RedBoxCode{"kuerzungfront"}.AddTo(cabinet);
}

void SetGrelindGaGripOptionSurcharge(CPO_QX* cabinet, const GrelindGaCabinetValues& values) {
  const std::string option = cabinet->GetStringGlobal(values.gripOption.key, "", 0);
  if (option.empty() || option == kStandardGrip) return;
  CSearchLOList combinationParts;
  combinationParts.SearchKey(cabinet, TYPEID_JT_GRELIND_KOMBISCHRANK_SK, SEARCH_FLAGS_16);
  if (combinationParts.GetLOCount() > 0) return;

  std::string model = KessaQuery(cabinet, "-q-modellnr", values.korpus.value, values.grip.value, option);
  if (model.empty()) model = KessaQuery(cabinet, "-q-modellnr", values.korpus.value, values.grip.value);
  const std::string article = KessaQuery(cabinet, "-q-artnr", values.gripOption.value);
  CQxDaTools::ErstelleAufpreis(cabinet, model + "." + article, kGripOptionSurcharge.main, kGripOptionSurcharge.sub, 1);
}

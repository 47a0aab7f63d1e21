// Sliding-door fronts of PAVISK base-and-attachment rows: neighbouring "SCHWEBETUER" elements share one sliding-door
// front over their whole width. Each element sets its own side extensions; the first element of a run measures the
// run, writes the run's carcass sequence onto its elements, builds the front body, orders the handle strip, checks
// the width range and the forced carcass sequence and decides which element offers the front-kind choice. The walk
// along the run stops at an element it has already passed, so neighbour links that form a loop end it.
#include <set>
#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr long kFrontMainKey = 1025;
constexpr KessaChildId kFrontBody{kFrontMainKey, 25};
constexpr KessaChildId kWidthMarker{kFrontMainKey, 26};
constexpr KessaChildId kSequenceMarker{kFrontMainKey, 27};
constexpr KessaChildId kHandleStripMarker{kFrontMainKey, 28};
constexpr long kFrontKindKey = 4001220;

CPO_QX* GaNeighbour(const CPO_QX& element, const char* feature) {
  const std::string guid = element.F_GS(feature, "", 0, false, false);
  CQxMc* mc = GetQxMc();
  return guid.empty() || mc == nullptr ? nullptr : mc->SearchLObyGuid(guid, -1);
}

bool IsSlidingDoorElement(const CPO_QX* element) {
  return element != nullptr && element->GetStringLocal(ATTR_TYPE_CODE_1, "") == "SCHWEBETUER";
}

bool HasFrontKind(const CPO_QX& element) {
  return !element.GetStringGlobal(ATTR_FRONT_KIND, "", 0).empty();
}

double SideExtension(const CPO_QX* element, const char* row) {
  return GetQxInfoCenter()->CtpTableGetInfoValue(element, CTP_KESSA_SONDERMASS_D, 0.0, row, "", true);
}

}  // namespace

void KessaUtil::SetPaviskSchwebetuerFront(CPO_QX* element, long carcassKey, long handleKey) {
  const double leftExtension = SideExtension(element, "SCHWEBER_SEITE_LINKS_VERLAENGERUNG");
  const double rightExtension = SideExtension(element, "SCHWEBER_SEITE_RECHTS_VERLAENGERUNG");
  element->F_SD(FN_KESSA_SCHWEBETUERSEITE_LINKS_ZUSATZ_DY_D, 0.0);
  const bool first = !IsSlidingDoorElement(GaNeighbour(*element, FN_QX_GA_GUID_NACHBAR_LINKS_S));
  if (first && !HasFrontKind(*element)) element->F_SD(FN_KESSA_SCHWEBETUERSEITE_LINKS_ZUSATZ_DY_D, leftExtension);
  if (IsSlidingDoorElement(GaNeighbour(*element, FN_QX_GA_GUID_NACHBAR_RECHTS_S))) {
    element->F_SD(FN_KESSA_SCHWEBETUERSEITE_RECHTS_ZUSATZ_DY_D, 0.0);
  }
  if (!first) return;

  CQxInfoCenter* info = GetQxInfoCenter();
  const double outer = info->CtpTableGetInfoValue(element, CTP_QX_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
  const double middle = info->CtpTableGetInfoValue(element, CTP_QX_MITTELSEITE_DICKE_D, 0.0, "", "", false);

  // The run from this element to the right, with its width, carcass sequence and front variant.
  std::vector<CPO_QX*> run{element};
  std::set<const CPO_QX*> passed{element};
  double width = element->GetDimX() + 2 * outer;
  bool combined = false;
  std::string sequence;
  for (CPO_QX* current = element; current != nullptr;) {
    if (HasFrontKind(*current)) combined = true;
    sequence += current->GetStringGlobal(ATTR_TYPE_CODE_2, "", 0) + "#";
    CPO_QX* right = GaNeighbour(*current, FN_QX_GA_GUID_NACHBAR_RECHTS_S);
    current = nullptr;
    if (IsSlidingDoorElement(right) && passed.insert(right).second) {
      width += right->GetDimX() + middle;
      run.push_back(right);
      current = right;
    }
  }
  CPO_QX* last = run.back();
  last->F_SD(FN_KESSA_SCHWEBETUERSEITE_RECHTS_ZUSATZ_DY_D, rightExtension);

  CPO_QX* top = JtTools::SearchHighestPo(element, 1, 0, 0, false);
  const std::string front = SurchargeRangeLookup(element, "SCHWEBETUERFRONT", width, top->GetDimY());
  if (front == "300" || front == "350" || front == "400") {
    last->F_SD(FN_KESSA_SCHWEBETUERSEITE_RECHTS_ZUSATZ_DY_D, leftExtension);
  }
  for (std::size_t i = 0; i < run.size(); ++i) {
    run[i]->F_SS(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_S, sequence);
    run[i]->F_SL(FN_KESSA_PAVISK_SCHRANK_KORPUSSEQUENZ_BIT_L, i < 63 ? 1L << i : 0L);
  }

  const std::string variant = combined ? "KOMBI" : "STANDARD";
  const KessaBox runBox{{width, element->GetDimY(), element->GetDimZ()}, {}, {}};
  const GeometryRecord body{.box = KessaBox{runBox.dim, {-outer, 0.0, 0.0}, {}},
                            .graphicName = "Schwebetuerfront_" + front};
  body.Make(element, kFrontBody);

  const double widthMin =
      info->CtpTableGetInfoValue(element, CTP_KESSA_PAVISK_SCHWEBETUERSCHRANK_MASS_D, 0.0, "DX_MIN", "", true);
  const double widthMax =
      info->CtpTableGetInfoValue(element, CTP_KESSA_PAVISK_SCHWEBETUERSCHRANK_MASS_D, 0.0, "DX_MAX", "", true);

  // The handle strip: an attachment row's article wins over the plain one.
  const std::string doorType = top->GetStringGlobal(ATTR_TYPE_CODE_3, "", 0);
  std::string article = info->QueryTableGetInfoValue(element, "-q-artnr", false, true, 0,
                                                     "GRIFFLEISTE_" + front + "_" + doorType, variant);
  const std::string attachmentArticle = info->QueryTableGetInfoValue(
      element, "-q-artnr", false, true, 0, "GRIFFLEISTE_ANBAU_" + front + "_" + doorType, variant);
  if (!attachmentArticle.empty()) article = attachmentArticle;
  const std::string model = info->QueryTableGetInfoValue(element, "-q-modellnr", false, true, 0, "Griffleiste",
                                                         element->GetStringGlobal(handleKey, "", 0),
                                                         element->GetStringGlobal(carcassKey, "", 0));
  if (!article.empty() && !model.empty()) {
    CQXBasicTools::ErzeugeAufpreis(element, model + "." + article, 74325, 200, 0.0, 1, false, "", false);
  } else if (MarkerRecord{runBox, "61"}.Make(element, kHandleStripMarker) == nullptr) {
    return;
  }

  if ((width < widthMin || width > widthMax) && MarkerRecord{runBox, "58"}.Make(element, kWidthMarker) == nullptr) {
    return;
  }

  if (element->RunCounterGetRunCounterThisSession() < 3) {
    JtTools::SetElementRelevantToPropTransfer(element, kFrontKindKey, kFrontKindKey);
  }

  // The front-kind choice sits on the first element of a "200" front and on the second of a "300" front.
  bool swapped = false;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const bool offers = (front == "200" && i == 0) || (front == "300" && i == 1);
    if (offers) {
      run[i]->AddKey(kFrontKindKey);
      if (HasFrontKind(*run[i])) swapped = true;
    } else {
      run[i]->DelKey(kFrontKindKey);
    }
  }

  const std::string forced =
      info->CtpTableGetInfoValue(element, CTP_KESSA_PAVISK_KORPUSSEQUENZ_ERZWUNGEN_S, std::string(), front, "", true);
  if (!forced.empty() && forced != sequence && MarkerRecord{runBox, "59"}.Make(element, kSequenceMarker) == nullptr) {
    return;
  }
  if (swapped) {
    element->AddLong(ATTR_SLIDING_DOOR_SWAP, 1, true);
  } else {
    element->DelLong(ATTR_SLIDING_DOOR_SWAP);
  }
}

// Plan-crown surcharge: a crown run as a generated line over a row is sold as plan-crown articles by the number of
// doors it spans, in bundles of at most 16 doors. The cabinet where the crown starts counts the doors of its row and
// carries one article position per bundle.
#include <algorithm>
#include <string>
#include <vector>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/core/CQxMc.h"
#include "qx/core/CSearchLOList.h"
#include "qx/core/QxString.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/QxFormat.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr long kPlanCrownMainKey = 4556;
constexpr long kDoorsPerBundle = 16;
// More doors than any one cabinet has. A product-data count above it is a data fault: it is logged and the cabinet
// counts as one without a count, so that a row never holds more bundles than a few per cabinet.
constexpr long kMostDoorsPerCabinet = 100;
constexpr char kCaller[] = "KessaUtil::AufpreisGenlinePlankranz";

bool SameHeight(const CPO_QX& a, const CPO_QX& b) {
  return CQxMath3D::Equal(a.GetDimZ(), b.GetDimZ(), CQxMath3D::EpsilonMed);
}

// Whether a base-and-attachment cabinet of the same height stands on the left, so that the crown starts further
// left. A cabinet whose crown starts with an end cap always counts as the start.
bool CrownStartsFurtherLeft(CPO_QX* cabinet) {
  if (cabinet->F_GS(FN_KESSA_KRANZANSCHLUSS_TYP_START_S, "", 0, false, false) == "ABSCHLUSS") return false;
  const CQxStringTable* rows = cabinet->GetTableContainer().GetTablePointer(kVolumeNeighboursLeft);
  CQxMc* mc = GetQxMc();
  if (rows == nullptr || mc == nullptr) return false;
  for (long row = 0; row < rows->GetRowCount(); ++row) {
    const CPO_QX* neighbour = mc->SearchLObyGuid(rows->GetString(0, row, ""), -1);
    if (neighbour == nullptr) continue;
    const long type = neighbour->GetTypeId();
    if ((type == TYPEID_PO_GLOBAL_DREHTUERSCHRANK_GA || type == TYPEID_PO_GLOBAL_REGALELEMENT_EINBAU_GA ||
         type == TYPEID_MURVEN_GA_DREHTUERSCHRANK) &&
        SameHeight(*neighbour, *cabinet)) {
      return true;
    }
  }
  return false;
}

// The GUIDs of the crown row from the cabinet to the right, as long as the neighbours have its height.
std::vector<std::string> CrownRowGuids(CPO_QX* cabinet) {
  std::vector<std::string> row{cabinet->GetGUID()};
  for (CPO_QX* current = cabinet;;) {
    CPO_QX* neighbour = FirstVolumeNeighbour(current, kVolumeNeighboursRight);
    if (neighbour == nullptr || std::find(row.begin(), row.end(), neighbour->GetGUID()) != row.end() ||
        !SameHeight(*neighbour, *cabinet)) {
      break;
    }
    row.push_back(neighbour->GetGUID());
    current = neighbour;
  }
  return row;
}

// The doors of one cabinet: two for a double-hinged one, else the product data's count for its construction type
// (at least one, at most kMostDoorsPerCabinet); the cabinets with door controllers count those when they have any.
long DoorCount(CPO_QX* member) {
  if (member == nullptr) return 1;
  long doors = 1;
  if (member->GetStringGlobal(ATTR_HINGE_SIDE, "", 0) == "D") {
    doors = 2;
  } else {
    const std::string construction = member->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    const long counted =
        GetQxInfoCenter()->CtpTableGetInfoValue(member, CTP_KESSA_SCHRANK_TUERENANZAHL_L, 0L, construction, "", true);
    if (counted > kMostDoorsPerCabinet) {
      LogJTFStamp2(kCaller, QxFormat("TUERENANZAHL %ld von %s ueber %ld: als 1 Tuer gezaehlt", counted,
                                     member->GetGUID(), kMostDoorsPerCabinet));
    } else if (counted > 0) {
      doors = counted;
    }
  }
  const long type = member->GetTypeId();
  if (type == TYPEID_PO_GLOBAL_DREHTUERSCHRANK || type == TYPEID_MURVEN_DREHER ||
      type == TYPEID_MURVEN_GA_DREHTUERSCHRANK) {
    CSearchLOList controllers;
    controllers.SearchKey(member, TYPEID_JT_DREHTUER_FRONT_CONTROLLER, 16);
    if (controllers.GetLOCount() != 0) doors = controllers.GetLOCount();
  }
  return doors;
}

// The door count cut into bundles of 16, the last one holding the rest (1 to 16).
std::vector<long> Bundles(long doors) {
  std::vector<long> bundles;
  while (doors > kDoorsPerBundle) {
    bundles.push_back(kDoorsPerBundle);
    doors -= kDoorsPerBundle;
  }
  bundles.push_back(doors);
  return bundles;
}

}  // namespace

void KessaUtil::AufpreisGenlinePlankranz(CPO_QX* cabinet) {
  CQxMc* mc = GetQxMc();
  if (mc == nullptr || CrownStartsFurtherLeft(cabinet)) return;

  long doors = 0;
  for (const std::string& guid : CrownRowGuids(cabinet)) doors += DoorCount(mc->SearchLObyGuid(guid, -1));

  const std::vector<long> bundles = Bundles(doors);
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    const std::string article = InfoConstantS(cabinet, "PLANKRANZ_ARTNR", "TUER_" + Qx2String(bundles[i]));
    if (article.empty()) continue;
    const ArticlePositionRecord record{
        .box = KessaBox{cabinet->GetDim(), {}, {}},
        .article = GetKomplettArtikelNrByKeys(cabinet, article, ""),
        .quantity = 1,
        .kind = 0,
        .size = QxPoint{},
    };
    CPO_QX* position = record.Make(cabinet, {kPlanCrownMainKey, static_cast<long>(i) + 1});
    if (position == nullptr) continue;
    CQXBasicTools::SetPropertyKeysViaAusfBit(position, article, false, false);
    position->AddKey(KEY_PLAN_CROWN_SURCHARGE);
  }
}

// Crown bond of MURVEN base-and-attachment hinged-door rows: the crown passe-partout carried as one bonded piece over
// the row, priced by the row's length and height on the row's first cabinet. The walk along the row stops at a
// cabinet it has already passed, so neighbour tables that form a loop end it.
#include <set>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "KessaUtil/KessaVolumeNeighbours.h"
#include "kessa_keys.h"
#include "qx/core/CQxMath3D.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaChildId kCrownPart{34534, 345345};
constexpr KessaChildId kCrownPosition{45654, 45645};

}  // namespace

void KessaUtil::SetzeDrehtuerGAKranzverbund(CPO_QX* object, std::string crownType) {
  const CQxStringTable* left = object->GetTableContainer().GetTablePointer(kVolumeNeighboursLeft);
  if (left != nullptr && left->GetRowCount() > 0) return;

  // The row: cabinets of the first cabinet's type and height, to the right.
  bool shaped = false;
  CPO_QX* last = object;
  std::set<const CPO_QX*> passed{object};
  for (CPO_QX* current = object; current != nullptr;) {
    if (!current->F_GS(QX_CFT, "", 0, false, false).empty()) shaped = true;
    last = current;
    CPO_QX* right = FirstVolumeNeighbour(current, kVolumeNeighboursRight);
    const bool joins = right != nullptr && right->GetTypeId() == object->GetTypeId() &&
                       CQxMath3D::Equal(right->GetDimZ(), object->GetDimZ(), CQxMath3D::EpsilonMed) &&
                       passed.insert(right).second;
    current = joins ? right : nullptr;
  }

  CPO_QX* top = JtTools::SearchHighestPo(object, 1, 0, 0, false);
  const QxPoint lastStart = CQxMath3D::MatMulPunktInverse(top->GetWorldMatrix().m, last->GetP1w(), true);
  const double length = lastStart.x + last->GetDimX();
  const QxPoint dim{length, object->GetDimY(), object->GetDimZ()};

  const std::string article = SurchargeRangeLookup(object, crownType + "_Dreher", length, object->GetDimZ());
  if (article.empty()) {
    RedBoxCode{"passepartoutlaengeunpassend"}.AddTo(object);
  } else {
    const GeometryRecord part{.box = KessaBox{dim, {}, {}}, .graphicName = crownType + "_Dreher"};
    part.Make(object, kCrownPart);

    std::string model = object->F_GS(FN_KESSA_SCHRANKREIHE_BASIS_MODNR_S, "", 0, false, false);
    const long carcassKey = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, AUSF_PROP_624, false, false);
    const bool carriesCarcass = carcassKey > 0 && object->IfIsKey(carcassKey);
    if (carriesCarcass) {
      const std::string carcass = object->GetStringGlobal(carcassKey, "", 0);
      const std::string byCarcass =
          GetQxInfoCenter()->QueryTableGetInfoValue(object, "-q-modellnr", false, true, 0, "KORPUS", carcass);
      if (!byCarcass.empty()) model = byCarcass;
    }

    const ArticlePositionRecord record{
        .box = KessaBox{dim, {}, {}},
        .article = model + "." + article,
        .quantity = 1,
        .size = dim,
    };
    CPO_QX* position = record.Make(object, kCrownPosition);
    if (position != nullptr && carriesCarcass)
      CQXBasicTools::SetPropertyKeysViaAusfBit(position, article, false, false);
  }
  if (shaped) RedBoxCode{"passepartoutcft"}.AddTo(object);
}

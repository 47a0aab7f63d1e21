/*
 * Helpers the combination bed's parts share, each acting on the bed found as the topmost planning
 * object above the part.
 */
#include "objects/addon/KessaKombibettTeil.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/cabinet/KessaCabinetFinish.h"
#include "qx/core/CSearchLOList.h"

CPO_QX* KombibettOf(CPO_QX* part) {
  return JtTools::SearchHighestPo(part, 1, 0, 0, false);
}

// Any type code other than "K", the empty one included, counts as a set.
bool KombibettSoldAsSet(const CPO_QX* bed) {
  return bed->GetStringLocal(ATTR_TYPE_CODE_1, "") != "K";
}

CPO_QX* MakeKombibettSetPosition(CPO_QX* part, const std::string& article, double depth) {
  const QxPoint& d = part->GetDim();
  CPO_QX* position =
      ArticlePositionRecord{KessaBox{d, {}, {}}, article, 1, 0, QxPoint{d.x, d.y, depth}}.Make(part, CHILD_POS_102);
  // The feature is written even when no position came back.
  part->F_SS(FN_KESSA_BETT_ARTNR_EINZELN_S, article);
  return position;
}

std::optional<std::string> KombibettPartVariant(CPO_QX* part, CPO_QX* bed, long typeId, long variantAttribute,
                                                long property) {
  CSearchLOList found;
  // The variant attribute is consulted only after a part of the type is found.
  if (found.SearchKey(bed, typeId, SEARCH_FLAGS_16) <= 0 || found.Items().empty()) return std::nullopt;
  const std::string variant = part->GetStringGlobal(variantAttribute, "", 0);
  if (!variant.empty()) return variant;
  return ReadKessaFinish(found.Items().front(), property).text;
}

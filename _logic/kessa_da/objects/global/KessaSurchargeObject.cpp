/*
 * Builds one article position record from the surcharge's own box, global article number and size,
 * with quantity 1 and kind 0. It makes that record as child (101, 794) of the surcharge and
 * returns the pointer Make gives.
 */
#include "objects/global/KessaSurchargeObject.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "objects/global/KessaGlobalComponent.h"

CPO_QX* MakeKessaSurchargeObjectLine(CPO_QX* surcharge) {
  const ArticlePositionRecord line{.box = KessaOwnBox(*surcharge),
                                   .article = surcharge->GetStringGlobal(ATTR_ARTICLE_NO, "", 0),
                                   .quantity = 1,
                                   .kind = 0,
                                   .size = surcharge->GetDim()};
  return line.Make(surcharge, CHILD_POS_101_794);
}

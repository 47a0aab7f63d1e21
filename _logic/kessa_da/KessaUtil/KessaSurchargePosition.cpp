/*
 * Orders the surcharge through the host's surcharge helper under the record's identity pair. An
 * empty article is skipped unless evenWithoutArticle is set.
 */
#include "KessaUtil/KessaSurchargePosition.h"

#include "qx/jt/CQXBasicTools.h"

CPO_QX* KessaSurcharge::Order(CPO_QX* object) const {
  if (article.empty() && !evenWithoutArticle) return nullptr;
  return CQXBasicTools::ErzeugeAufpreis(object, model + "." + article, id.main, id.sub, 0.0, quantity, false, "",
                                        secondFlag);
}

// The surcharge article the manufacturer recommends with a master, left on the object for the dealer's order.
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "qx/core/QxString.h"

// Any earlier recommendation is removed first, so an object whose constants no longer name one
// ends up with neither the string nor the key.
void KessaUtil::SetAufpreisZusatzEmpfehlung(CPO_QX* object) {
  static const char kRecommendation[] = "AUFPREIS_EMPFOHLEN_ARTNR";
  object->DelString(ATTR_RECOMMENDED_ARTICLE);
  const std::string typeText = Qx2String(object->GetTypeId());
  const std::string article = object->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  const std::string byType = InfoConstantS(object, kRecommendation, typeText);
  const std::string byArticle = InfoConstantS(object, kRecommendation, typeText + "_" + article);
  // The entry for type plus article number wins over the one for the type alone; type 12 with
  // article A1 looks up 12_A1 first, then 12.
  const std::string recommended = byArticle.empty() ? byType : byArticle;
  if (recommended.empty()) return;
  object->AddString(ATTR_RECOMMENDED_ARTICLE, recommended, true);
  object->AddKey(KEY_RECOMMENDED_ARTICLE);
}

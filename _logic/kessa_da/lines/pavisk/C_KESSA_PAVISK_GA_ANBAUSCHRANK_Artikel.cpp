// Order data of a PAVISK element: the custom makes for surplus surcharge shelves (in a notched, narrowed or shallower
// element), the notch objects, the element's model and article number and the surcharge code of missing shelves.
#include <optional>
#include <string>

#include "KessaUtil/KessaUtil.h"
#include "kessa_keys.h"
#include "lines/pavisk/C_KESSA_PAVISK_GA_ANBAUSCHRANK.h"
#include "lines/pavisk/PaviskParts.h"
#include "objects/cabinet/KessaSchrankAufpreise.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// Surcharge shelves the element carries beyond those its article includes: actual count minus target count.
long SurplusShelves(const CPO_QX* element) {
  return element->F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, 0) -
         element->F_GL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 0);
}

bool IsNotched(const CPO_QX* element) {
  for (const char* size :
       {FN_KESSA_AUSKLINKUNG_DX_RECHTS_D, FN_KESSA_AUSKLINKUNG_DY_RECHTS_D, FN_KESSA_AUSKLINKUNG_DX_LINKS_D,
        FN_KESSA_AUSKLINKUNG_DY_LINKS_D, FN_KESSA_AUSKLINKUNG_DX_ECK_D, FN_KESSA_AUSKLINKUNG_DY_ECK_D}) {
    if (element->F_GD(size, 0.0) > 0.0) return true;
  }
  return false;
}

// The custom-make article: the program's custom-make model number ("A0010" without one) and the article "9P36".
std::string CustomMakeArticle(const CPO_QX* element) {
  const std::string model = GetQxInfoCenter()->CtpTableGetInfoValue(element, CTP_KESSA_SONDERANFERTIGUNG_MODELLNR_S,
                                                                    std::string(), "SYSTEM", "", true);
  return (model.empty() ? std::string("A0010") : model) + ".9P36";
}

// A custom-make position for the surplus shelves, of kind 1; null when the host gives none.
CPO_QX* OrderCustomMake(CPO_QX* element, KessaChildId id, const std::string& article, long shelves,
                        std::optional<QxPoint> size = std::nullopt) {
  const ArticlePositionRecord position{
      .box = KessaBox{element->GetDim(), {}, {}}, .article = article, .quantity = shelves, .kind = 1, .size = size};
  return position.Make(element, id);
}

}  // namespace

bool C_KESSA_PAVISK_GA_ANBAUSCHRANK::ArtikelUndSonderanfertigungen(const PaviskElementValues& values) {
  const std::string articleNumber = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  AddString(ATTR_POSITION_CATEGORY, articleNumber, true);
  AddDouble(ATTR_OFFSET_10756, -15.0, true);
  AddDouble(ATTR_OFFSET_10757, -65.0, true);

  const long surplus = SurplusShelves(this);
  const std::string customArticle = CustomMakeArticle(this);
  const double maxWidth = GetDoubleLocal(ATTR_DIM_X_MAX, 0.0);
  const double maxDepth = GetDoubleLocal(ATTR_DIM_Y_MAX, 0.0);
  if (surplus > 0 && IsNotched(this) &&
      OrderCustomMake(this, CHILD_POS_12_3, customArticle, surplus, QxPoint{0.0, maxDepth - GetDimY(), 0.0}) ==
          nullptr) {
    return false;
  }
  GetKessaUtil()->SetAusklinkungsObj(this);

  const CQxInfoCenter* info = GetQxInfoCenter();
  std::string model;
  std::string article;
  if (PaviskSearchesQueryTables(values.modelSearch)) {
    model = info->QueryTableGetInfoValue(this, "-q-modellnr", false, false, 0, values.carcass.value);
  }
  if (PaviskSearchesQueryTables(values.articleSearch)) {
    article = info->QueryTableGetInfoValue(this, "-q-artnr", false, true, 0, articleNumber,
                                           GetStringGlobal(ATTR_GA_ROLE, "", 0));
  }
  F_SS(FN_KESSA_SCHRANKREIHE_MODNR_S, model);
  AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + article, true);

  if (surplus > 0) {
    if (maxWidth > GetDimX() && OrderCustomMake(this, CHILD_POS_80, customArticle, surplus) == nullptr) return false;
    if (maxDepth > GetDimY() && OrderCustomMake(this, CHILD_POS_85, customArticle, surplus) == nullptr) return false;
  }
  SetKessaShelfSurchargeCode(this);
  return true;
}

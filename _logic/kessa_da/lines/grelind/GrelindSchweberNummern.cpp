/*
 * Works out the GRELIND sliding-door wardrobe's model and article numbers from the context k.
 * GrelindSchweberModelAndArticle runs ArticleByTag, ModelByTag and ShowHandleHint in that order,
 * and ShowHandleHint looks at the model just found. It then applies the fallback to k.article and
 * the GORMALIK override, and stamps the result to the trace under kRun. Red boxes are added to the
 * wardrobe along the way, so one call may add several.
 */
#include "lines/grelind/GrelindSchweberNummern.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/QxFormat.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr char kRun[] = "C_KESSA_GRELIND_SCHWEBER::Run";
constexpr long kFrontTypeTraceLine = 389;
constexpr long kNumbersTraceLine = 406;
constexpr char kGormalik[] = "GORMALIK";
constexpr char kColouredGlass[] = "farbglas";

// The article query of the article tag; red box "9" where the tag requires a hit and the query finds none.
std::string ArticleByTag(CPO_QX* wardrobe, const GrelindSchweberKontext& k) {
  const std::string& tag = k.articleTag;
  std::string article;
  // Only this tag queries by the family that GetAusfFamilie_VonProgproperties returns for the
  // front with argument 7; the KORPUS tags use k.frontFamily instead.
  if (tag == "SOVEL_SCHWEBER") {
    const std::string family7 =
        JtTools::GetAusfFamilie_VonProgproperties(k.manufacturer, k.program, k.front.key, k.front.value, true, 7);
    article = LineArticleQuery(wardrobe, true, k.article, family7);
    if (article.empty()) RedBoxCode{"9"}.AddTo(wardrobe);
  } else if (tag == "KORPUS_FRONT" || tag == "KORPUS_FRONT_GRIFF") {
    article = LineArticleQuery(wardrobe, true, k.article, k.frontFamily);
    if (article.empty()) RedBoxCode{"9"}.AddTo(wardrobe);
  } else if (tag == "K3W2" || tag == "31TD") {
    article = LineArticleQuery(wardrobe, true, k.article, k.frontFamily);
  }
  return article;
}

// The model query of the model tag; "" for a tag the wardrobe does not know.
std::string ModelByTag(CPO_QX* wardrobe, const GrelindSchweberKontext& k) {
  const std::string& tag = k.modelTag;
  const std::string& carcass = k.carcass.value;
  const std::string& front = k.front.value;
  const std::string& handle = k.handle.value;
  // These four tags query with carcass, front and handle; DUVA and KORPUS_FRONT below leave the
  // handle out.
  if (tag == "SOVEL_SCHWEBER" || tag == "K3W2" || tag == "KORPUS_FRONT_GRIFF" || tag == "31TD") {
    return LineModelQuery(wardrobe, true, carcass, front, handle);
  }
  if (tag == "DUVA" || tag == "KORPUS_FRONT") return LineModelQuery(wardrobe, true, carcass, front);
  if (tag == "KORPUS_FRONT_GRIFF_VAR1") return LineModelQuery(wardrobe, true, carcass, front, handle, k.typeCode1);
  if (tag == kGormalik) {
    const std::string model = LineModelQuery(wardrobe, true, carcass, front, k.frontType.value);
    const std::string withHandle = LineModelQuery(wardrobe, true, carcass, front, k.frontType.value, handle);
    // The query with the handle wins when it finds something; if it returns "", the model without
    // the handle is used.
    return withHandle.empty() ? model : withHandle;
  }
  return "";
}

// A handle the program marks with a hint explains a missing model better than red box "9".
bool ShowHandleHint(CPO_QX* wardrobe, const GrelindSchweberKontext& k, const std::string& model) {
  // Only KORPUS_FRONT_GRIFF with an empty model can show the hint, and only when the info constant
  // for this handle is non-empty.
  if (k.modelTag != "KORPUS_FRONT_GRIFF" || !model.empty()) return false;
  if (InfoConstantS(wardrobe, "GRIFFPRUEFUNG_MODNR_HINWEIS", k.handle.value).empty()) return false;
  RedBoxCode{"hinweisTumoGriffSchwarz"}.AddTo(wardrobe);
  return true;
}

// The GORMALIK article number by the front's type, and the two front-type locks of the front-type finish.
std::string GormalikArticle(CPO_QX* wardrobe, const GrelindSchweberKontext& k) {
  const std::string frontType = InfoConstantS(wardrobe, "FRONT_TYP", k.front.value);
  wardrobe->F_SS(FN_KESSA_BG_FRONTTYPE_S, frontType);
  const std::string article =
      LineArticleQuery(wardrobe, true, frontType, k.frontType.value, k.article, k.lighting.value);
  LogJTFStamp2(0, kFrontTypeTraceLine, kRun,
               QxFormat("sArtNr=%s fronttyp=%s Ausf_FrontTyp=%s ArtNr=%s Ausf_BelTyp=%s", article, frontType,
                        k.frontType.value, k.article, k.lighting.value));
  // The lock key is the front-type finish joined by "_" to the wardrobe's global article number.
  const std::string lockKey = k.frontType.value + "_" + wardrobe->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  // Both locks test the coloured-glass front, as the product data define them.
  const struct {
    const char* row;
    const char* code;
  } locks[] = {{"FRONTTYP_WAEHLBARKEIT_GESPERRT", "gormalik_front_nicht_spiegel"},
               {"FRONTTYP_WAEHLBARKEIT_FARBGLAS_GESPERRT", "gormalik_front_nicht_spiegel_farbglas"}};
  for (const auto& lock : locks) {
    // A lock fires only when its info constant for lockKey is non-zero and the front type is
    // "farbglas"; both locks can fire in one call.
    if (InfoConstantL(wardrobe, lock.row, lockKey) != 0 && frontType == kColouredGlass) {
      RedBoxCode{lock.code}.AddTo(wardrobe);
    }
  }
  return article;
}

}  // namespace

GrelindSchweberNummern GrelindSchweberModelAndArticle(CPO_QX* wardrobe, const GrelindSchweberKontext& k) {
  GrelindSchweberNummern n;
  n.article = ArticleByTag(wardrobe, k);
  n.model = ModelByTag(wardrobe, k);
  // This runs before the fallback below, so it sees the model exactly as the query returned it.
  n.handleHint = ShowHandleHint(wardrobe, k, n.model);
  if (n.article.empty()) n.article = k.article;
  // For GORMALIK, ArticleByTag always returns "", so the fallback above is overwritten here, even
  // when GormalikArticle returns "".
  if (k.articleTag == kGormalik) n.article = GormalikArticle(wardrobe, k);
  LogJTFStamp2(0, kNumbersTraceLine, kRun, QxFormat("sModNr: [%s] \t sArtNr: [%s]", n.model, n.article));
  return n;
}

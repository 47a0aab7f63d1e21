/*
 * Describes the SOLT hinged-door wardrobe as a profile for the shared model-wardrobe run. kProfile
 * fixes the reset, the article read, the lighting, the body kind and the four finish properties,
 * and it names the hooks for the line's own steps. OfferGripLighting runs after the polygons and
 * may set state.optionArticle. WriteCompleteArticle later prefers that value over the article
 * number, so the two hooks share KessaModellSchrankState in that order.
 */
#include "lines/solt/C_KESSA_SOLT_DREHER.h"

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaModellSchrank.h"
#include "kessa_keys.h"
#include "qx/jt/CJtPolygonHelper.h"

namespace {

// The grip-recess lighting, when the wardrobe offers an article for it: its pick cuboid and key; when it is chosen
// (4001189), its suffix feature and its article in place of the article number.
void OfferGripLighting(KessaModellSchrankState& state) {
  C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe = state.wardrobe;
  const std::string article = wardrobe->F_GS(FN_KESSA_GRIFFMULDENBEL_ARTNR_SCHRANK_S, "", 0, false, false);
  if (!article.empty()) {
    CJtPolygonHelper::PPQuader11(wardrobe, 0, 0, 0, state.Width(), state.Depth(), state.Height(), ATTR_STRING_4001189,
                                 POLY_ALL_FACES, false, POLY_KIND_50010, 0);
    wardrobe->AddKey(ATTR_STRING_4001189);
    wardrobe->FeatureDelFeature(FN_KESSA_GRIFFMULDENBEL_SUFFIX_S);
  }
  // The choice is read even when no article was offered. In that case state.optionArticle is set
  // to an empty article, and the complete article keeps the article number.
  const std::string chosen = wardrobe->GetStringGlobal(ATTR_STRING_4001189, "", 0);
  if (chosen.empty()) return;
  wardrobe->F_SS(FN_KESSA_GRIFFMULDENBEL_SUFFIX_S, chosen);
  state.optionArticle = article;
}

void WriteCompleteArticle(KessaModellSchrankState& state, const std::string& model) {
  // For example, model "M1" with an empty option article and article number "123" gives "M1.123".
  const std::string& article = state.optionArticle.empty() ? state.articleNo : state.optionArticle;
  state.wardrobe->AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + article, true);
  // Red box 46 is added only when long 4001187 is exactly 1 and the front family is exactly "hg".
  if (state.wardrobe->GetLongGlobal(ATTR_LONG_4001187, 0, 0) == 1 && ModellSchrankFrontFamily(state) == "hg") {
    RedBoxCode{"46"}.AddTo(state.wardrobe);
  }
}

const KessaModellSchrankProfile kProfile{
    .typeId = TYPEID_SOLT_DREHER,
    .reset = KessaModellReset::kGraphics,
    .articleRead = KessaArticleRead::kGlobal,
    .lighting = KessaModellLighting::kUnconditional,
    .body = KessaModellBody::kPlanTypeOrArticleWithStile,
    .clearsSurroundOffsets = false,
    .finishProperties = {AUSF_PROP_511, AUSF_PROP_513, AUSF_PROP_514, AUSF_PROP_502},
    .afterFinish = &WriteModellSchrankFinishFeatures,
    .afterPolygons = &OfferGripLighting,
    .modelParameters = &ModellSchrankCarcassFrontHandle,
    .completeArticle = &WriteCompleteArticle,
};

}  // namespace

C_KESSA_SOLT_DREHER::C_KESSA_SOLT_DREHER() {
  m_lTypeId = TYPEID_SOLT_DREHER;
  SetTypeText("C_KESSA_SOLT_DREHER");
}

// Runs unframed: an error leaves the run to the host.
void C_KESSA_SOLT_DREHER::Run() {
  RunModellSchrank(this, kProfile, nullptr);
}

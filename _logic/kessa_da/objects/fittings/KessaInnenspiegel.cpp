/*
 * Runs the inside mirror and the upper inside mirror through the shared property pass, removing an
 * earlier label only while nothing is chosen. MirrorOption reads the catalogue value and the
 * accessory model. For the upper mirror it builds the option from the catalogue value. For the
 * inside mirror it builds the option from the article InsideMirrorArticle derives from the choice,
 * the master finish and the alternative article.
 */
#include "objects/fittings/KessaInnenspiegel.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "objects/fittings/KessaEigenschaft.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr char kAlternativeChoice[] = "ALTARTNR";

bool FinishAsksForAlternative(CPO_QX& object) {
  long key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(&object, AUSF_PROP_510, false, false);
  const std::string finish =
      JtTools::GetAusf_Von_VI_Mit_DaModellNr(object.GetPOFromLO(), AUSF_PROP_510, key, true, false, "", false);
  // The finish must be longer than one character and start with '4' or '5'.
  return finish.size() > 1 && (finish[0] == '4' || finish[0] == '5');
}

std::string InsideMirrorArticle(CPO_QX& object, const std::string& choice, const std::string& catalogue) {
  const std::string alternative = object.GetStringLocal(ATTR_ALT_ARTICLE_NO, "");
  std::string article = choice;
  // The overrides run in order: the finish switch, then the "ALTARTNR" choice, then a non-empty
  // catalogue value that replaces both. For choice "ALTARTNR" with alternative "A" and no
  // catalogue value, the result is "A".
  if (FinishAsksForAlternative(object)) article = alternative;
  if (article == kAlternativeChoice) article = alternative;
  return catalogue.empty() ? article : catalogue;
}

KessaOption MirrorOption(CPO_QX& object, KessaMirror mirror, const std::string& choice) {
  const std::string catalogue = GetQxInfoCenter()->BgApDataTableGetInfoValue(&object, INFO_4001070, "", 0);
  const std::string model = object.F_GS(FN_KESSA_ZUBEH_MODNR_S, "");
  // The upper mirror ignores the choice; its body and position use the catalogue value even when
  // it is empty.
  if (mirror == KessaMirror::kUpper) {
    return KessaOption{.graphicName = catalogue,
                       .article = model + "." + catalogue,
                       .labelText = model + "." + object.GetStringGlobal(ATTR_ACCESSORY_ARTICLE_NO, "", 0),
                       .labelHeight = KessaLabelHeight::kBelowTop};
  }
  const std::string article = InsideMirrorArticle(object, choice, catalogue);
  return KessaOption{.graphicName = article,
                     .article = model + "." + article,
                     .labelText = article,
                     .labelHeight = KessaLabelHeight::kTop};
}

}  // namespace

void RunKessaMirror(C_KESSA_JT& object, KessaMirror mirror) {
  RunKessaProperty(object, {.labelReset = KessaLabelReset::kWhenNotChosen,
                            .option = [&object, mirror](const std::string& choice, CPO_QX* /*top*/) {
                              return MirrorOption(object, mirror, choice);
                            }});
}

/*
 * KE3W wardrobe steps plugged into the shared model-line profile. MakeKe3wSurround is the surround
 * hook and WriteKe3wCompleteArticle the complete-article hook, both bound to the door kind by
 * Ke3wWardrobeProfile.
 */
#include "lines/ke3w/Ke3wSchrankSchritte.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

bool MakeKe3wSurround(KessaModellSchrankState& state, const Ke3wDoors& doors) {
  const std::string variant = state.Name(AUSF_PROP_502);
  // "PP_0" means no surround; returning true lets the evaluation go on.
  if (variant == "PP_0") return true;
  KessaSurroundSize size = WidenModellSchrankExtent(state, variant, "");
  // The depth offset defaults to 0.0 when the table has no value for the variant.
  size.depthOffset =
      GetQxInfoCenter()->CtpTableGetInfoValue(state.wardrobe, CTP_KESSA_KRANZPP_VORZUG_DY_D, 0.0, variant, "", true);
  const std::string row = variant + doors.suffix;
  const GeometryRecord surround{.box = ModellSchrankWideSurroundBox(state, size), .graphicName = row};
  // A surround the host does not make ends the evaluation with false.
  if (surround.Make(state.wardrobe, CHILD_BODY_2) == nullptr) return false;
  const std::string article = GetQxInfoCenter()->ZweiBereicheTableGetInfoValue(state.wardrobe, "-aufpreise", row,
                                                                               state.Width(), state.Height());
  const std::string model = ModellSchrankModelNumber(state, ModellSchrankCarcassFrontHandle(state));
  // Sliding doors skip the position when the model or the surcharge is empty. Hinged doors still
  // write it, so model "M" with no surcharge gives "M.".
  if (doors.sliding && (model.empty() || article.empty())) return true;
  WriteModellSchrankSurroundPosition(state, CHILD_POS_101_1, model + "." + article, size);
  return true;
}

void WriteKe3wCompleteArticle(KessaModellSchrankState& state, const std::string& model, const Ke3wDoors& doors) {
  std::string article = GetQxInfoCenter()->QueryTableGetInfoValue(state.wardrobe, "-q-artnr", false, true, 0,
                                                                  state.articleNo, ModellSchrankFrontFamily(state));
  if (article.empty()) article = state.articleNo;
  state.wardrobe->AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + article, true);
  // The complete article is written even for an empty model, as "." followed by the article; only
  // sliding doors add red box "9".
  if (doors.sliding && model.empty()) RedBoxCode{"9"}.AddTo(state.wardrobe);
}

}  // namespace

KessaModellSchrankProfile Ke3wWardrobeProfile(long typeId, const Ke3wDoors& doors) {
  // doors is captured by value because the caller's Ke3wDoors argument is a temporary that ends
  // with the call, while the returned profile is kept.
  return KessaModellSchrankProfile{
      .typeId = typeId,
      .finishProperties = {AUSF_PROP_511, AUSF_PROP_513, AUSF_PROP_514, AUSF_PROP_502},
      .afterFinish = &WriteModellSchrankFinishFeatures,
      .surround = [doors](KessaModellSchrankState& state) { return MakeKe3wSurround(state, doors); },
      .modelParameters = &ModellSchrankCarcassFrontHandle,
      .completeArticle = [doors](KessaModellSchrankState& state,
                                 const std::string& model) { WriteKe3wCompleteArticle(state, model, doors); },
  };
}

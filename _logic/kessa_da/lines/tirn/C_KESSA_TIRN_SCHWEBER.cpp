/*
 * Run wraps the shared model-line wardrobe evaluation in the error frame and passes it kProfile,
 * which sets the type id, the frame's line marks, the finishes 511, 513 and 502, and three
 * callbacks. The surround callback branches on the crown type 502. The model-parameter callback
 * passes the 511 finish name with "uni". The complete-article callback joins the model number and
 * the article number with a dot.
 */
#include "lines/tirn/C_KESSA_TIRN_SCHWEBER.h"

#include "KessaUtil/KessaRecords.h"
#include "frame/steps/KessaModellSchrank.h"
#include "kessa_keys.h"
#include "qx/core/QxString.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 240, .method = "C_KESSA_TIRN_SCHWEBER::Run"};
constexpr double kMarkerFront = 20.0;

// The surround code: the first of the "#"-list in 10782, the second for "PP_BEL" when the list has one.
std::string SurroundCode(const std::string& variant, const std::string& list) {
  CQxVectorString codes;
  SplitString(list, "#", codes);
  if (codes.empty()) return "";
  // For the list "A#B", the variant "PP_BEL" gives "B" and "PP" gives "A". For the list "A",
  // "PP_BEL" falls back to "A" because there is no second code.
  return variant == "PP_BEL" && codes.size() >= 2 ? codes.at(1) : codes.at(0);
}

std::vector<std::string> ModelParameters(const KessaModellSchrankState& state) {
  return {state.Name(AUSF_PROP_511), "uni"};
}

bool MarkCrown(KessaModellSchrankState& state) {
  // The marker box reaches 20 in front of the wardrobe: its depth grows by 20 and its origin moves
  // to y = -20, so its back still meets the wardrobe's back.
  const KessaBox box{{state.Width(), state.Depth() + kMarkerFront, state.Height()}, {0.0, -kMarkerFront, 0.0}, {}};
  return MarkerRecord{.box = box, .code = "53"}.Make(state.wardrobe, CHILD_MARKER_1234_167) != nullptr;
}

bool MakeCrownChoice(KessaModellSchrankState& state) {
  const std::string variant = state.Name(AUSF_PROP_502);
  if (variant == "Kranz") return MarkCrown(state);
  // This crown type builds nothing and still reports success to the evaluation.
  if (variant == "KranzPP_0") return true;
  const std::string code = SurroundCode(variant, state.wardrobe->GetStringGlobal(ATTR_TYPE_CODE_2, "", 0));
  return MakeModellSchrankSurround(state, variant, code, ModellSchrankModelNumber(state, ModelParameters(state)));
}

void WriteCompleteArticle(KessaModellSchrankState& state, const std::string& model) {
  state.wardrobe->AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + state.articleNo, true);
}

const KessaModellSchrankProfile kProfile{
    .typeId = TYPEID_TIRN_SCHWEBER,
    .frontSuffix = true,
    .entryLine = 18,
    .polygonLine = 54,
    .childrenLine = 236,
    .finishProperties = {AUSF_PROP_511, AUSF_PROP_513, AUSF_PROP_502},
    .surround = &MakeCrownChoice,
    .modelParameters = &ModelParameters,
    .completeArticle = &WriteCompleteArticle,
};

}  // namespace

C_KESSA_TIRN_SCHWEBER::C_KESSA_TIRN_SCHWEBER() {
  m_lTypeId = TYPEID_TIRN_SCHWEBER;
  SetTypeText("C_KESSA_TIRN_SCHWEBER");
}

void C_KESSA_TIRN_SCHWEBER::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] { RunModellSchrank(this, kProfile, &frame); });
}

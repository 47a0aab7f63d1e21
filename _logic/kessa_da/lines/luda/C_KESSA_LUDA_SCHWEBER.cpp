/*
 * Sliding-door wardrobe of line LUDA, run through the shared model-line evaluation with kProfile
 * and four hooks. OverrideFrontFinish runs after each finish is read. MakeSurround builds the
 * passe-partout with LudaSurroundCode and checks its model number. ModelParameters feeds both the
 * surround and the wardrobe model, and WriteCompleteArticle writes the result.
 */
#include "lines/luda/C_KESSA_LUDA_SCHWEBER.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/steps/KessaModellSchrank.h"
#include "kessa_keys.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 262, .method = "C_KESSA_LUDA_SCHWEBER::Run"};
constexpr char kNoSurround[] = "PP_0";
constexpr char kAbsSurround[] = "PP_ABS";

// A front finish the program overrides for the article is written under the key of 510; the name read stays.
void OverrideFrontFinish(KessaModellSchrankState& state, long property) {
  // Called for every finish property; only 510 with a non-empty name is acted on.
  if (property != AUSF_PROP_510 || state.Name(AUSF_PROP_510).empty()) return;
  const std::string article = state.wardrobe->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  const std::string value = GetQxInfoCenter()->CtpTableGetInfoValue(
      state.wardrobe, CTP_KESSA_INFOKONSTANTE_S, std::string(), "FRONT_AUSF_UEBERSCHREIBEN", article, true);
  // An empty table value leaves the finish untouched.
  if (!value.empty()) state.wardrobe->AddString(state.finishes[AUSF_PROP_510].key, value, true);
}

// The program LUDA passes the front finish 510 as well.
std::vector<std::string> ModelParameters(const KessaModellSchrankState& state) {
  // Other programs pass only 511 and 513.
  if (state.program == "LUDA") return {state.Name(AUSF_PROP_511), state.Name(AUSF_PROP_510), state.Name(AUSF_PROP_513)};
  return {state.Name(AUSF_PROP_511), state.Name(AUSF_PROP_513)};
}

bool MakeSurround(KessaModellSchrankState& state) {
  const std::string variant = state.Name(AUSF_PROP_502);
  if (variant == kNoSurround) return true;
  const std::string code = LudaSurroundCode(variant, state.wardrobe->GetStringGlobal(ATTR_TYPE_CODE_2, "", 0));
  const std::string model = ModellSchrankModelNumber(state, ModelParameters(state));
  // A surround the host does not make ends the evaluation with false.
  if (!MakeModellSchrankSurround(state, variant, code, model)) return false;
  const long invalid = GetQxInfoCenter()->CtpTableGetInfoValue(state.wardrobe, CTP_KESSA_INFOKONSTANTE_L, 0L,
                                                               "MODNR_UNGUELTIG_PASSEPARTOUT", model, true);
  // Only the "PP_ABS" variant checks the model against MODNR_UNGUELTIG_PASSEPARTOUT. A non-zero
  // value adds red box "passepartoutModnr" without stopping the evaluation.
  if (invalid != 0 && variant == kAbsSurround) RedBoxCode{"passepartoutModnr"}.AddTo(state.wardrobe);
  return true;
}

void WriteCompleteArticle(KessaModellSchrankState& state, const std::string& model) {
  // An empty model still gives a complete article number, "." followed by the article number,
  // after the red box.
  if (model.empty()) GetKessaUtil()->RedboxKombinationNichtErhaeltlich(state.wardrobe);
  state.wardrobe->AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + state.articleNo, true);
}

const KessaModellSchrankProfile kProfile{
    .typeId = TYPEID_LUDA_SCHWEBER,
    .frontSuffix = true,
    .entryLine = 18,
    .polygonLine = 68,
    .childrenLine = 258,
    .finishProperties = {AUSF_PROP_511, AUSF_PROP_510, AUSF_PROP_513, AUSF_PROP_502},
    .afterFinish = &OverrideFrontFinish,
    .surround = &MakeSurround,
    .modelParameters = &ModelParameters,
    .completeArticle = &WriteCompleteArticle,
};

}  // namespace

C_KESSA_LUDA_SCHWEBER::C_KESSA_LUDA_SCHWEBER() {
  m_lTypeId = TYPEID_LUDA_SCHWEBER;
  SetTypeText("C_KESSA_LUDA_SCHWEBER");
}

void C_KESSA_LUDA_SCHWEBER::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] { RunModellSchrank(this, kProfile, &frame); });
}

// Only "PP_ABS" rewrites the code, to "25" plus the code's characters 2 and 3. "AB12CD" gives
// "2512", "ABC" gives "25C", and "AB" or shorter gives "25". Any other variant returns the code
// unchanged.
std::string LudaSurroundCode(const std::string& variant, const std::string& code) {
  if (variant != kAbsSurround) return code;
  return "25" + (code.size() > 2 ? code.substr(2, 2) : std::string());
}

/*
 * Builds the GLUV and VURM profiles for RunModellSchrank and runs one of them inside its error
 * frame. Both profiles read globally, skip the reset and the outer objects, always make a body and
 * apply lighting at once. They differ in type id, children line, the rows the surround is looked
 * up under, and VURM's extra checks on the crown type and the model number. Both profiles are
 * built once at static initialisation and shared by every run.
 */
#include "frame/steps/KessaSchrankVurmGluv.h"

#include "KessaUtil/KessaRecords.h"
#include "kessa_keys.h"
#include "qx/core/QxString.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// This 502 value means no surround; the run then goes on without child 10/2 or its position.
constexpr char kNoSurround[] = "PP_0";
constexpr KessaFrameSite kGluvFrame{.startLine = 17, .handlerLine = 170, .method = "C_KESSA_GLUV_SCHRANK::Run"};
constexpr KessaFrameSite kVurmFrame{.startLine = 17, .handlerLine = 189, .method = "C_KESSA_VURM_SCHRANK::Run"};
constexpr long kGluvChildrenLine = 166;
constexpr long kVurmChildrenLine = 185;

// Both lines' model-number values are carcass and front, without a handle.
std::vector<std::string> CarcassAndFront(const KessaModellSchrankState& state) {
  return {state.Name(AUSF_PROP_511), state.Name(AUSF_PROP_513)};
}

// The rows under which the line finds its surround: the sub-row of the size lookups and the row and sub-row of the
// graphic name (default: the variant).
struct SurroundRows {
  std::string sizeSubRow;
  std::string nameRow;
  std::string nameSubRow;
};

SurroundRows RowsOf(const KessaModellSchrankState& state, KessaVurmGluvLine line, const std::string& variant) {
  // GLUV reads sizes under the empty sub-row and the name under article number and variant. VURM
  // uses type code 1 as the size sub-row and reads the name under variant and code.
  if (line == KessaVurmGluvLine::kGluv) return {.sizeSubRow = "", .nameRow = state.articleNo, .nameSubRow = variant};
  const std::string code1 = state.wardrobe->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
  return {.sizeSubRow = code1, .nameRow = variant, .nameSubRow = code1};
}

// The surround child 10/2, its offset features and its order position 101/77 (model + "." + crown type); false when
// the host gives no surround child.
bool MakeSurround(KessaModellSchrankState& state, KessaVurmGluvLine line) {
  const std::string variant = state.Name(AUSF_PROP_502);
  // 502 is in the finish list, so its entry exists. An empty name is not PP_0 and still goes on to
  // the lookups.
  if (variant == kNoSurround) return true;
  CQxInfoCenter* tables = GetQxInfoCenter();
  CPO_QX* wardrobe = state.wardrobe;
  const SurroundRows rows = RowsOf(state, line, variant);
  KessaSurroundSize size = WidenModellSchrankExtent(state, variant, rows.sizeSubRow);
  // The depth offset is read separately because WidenModellSchrankExtent leaves it 0. It moves
  // only the surround box and the offset feature, not the extent.
  size.depthOffset =
      tables->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZPP_VORZUG_DY_D, 0.0, variant, rows.sizeSubRow, true);
  const std::string graphicName =
      tables->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZPP_BGNAME_S, variant, rows.nameRow, rows.nameSubRow, true);
  const GeometryRecord surround{.box = ModellSchrankWideSurroundBox(state, size), .graphicName = graphicName};
  if (surround.Make(wardrobe, CHILD_BODY_2) == nullptr) return false;
  // The offsets are written only after the surround child exists. The depth offset is negated,
  // matching the box origin at -depthOffset.
  wardrobe->F_SD(FN_KESSA_PP_OFFSET_BEL_DY_D, -size.depthOffset);
  wardrobe->F_SD(FN_KESSA_PP_OFFSET_BEL_DZ_D, size.height);
  const std::string crownType =
      tables->CtpTableGetInfoValue(wardrobe, CTP_KESSA_KRANZTYPE_S, std::string(), state.articleNo, variant, true);
  const std::string model = ModellSchrankModelNumber(state, CarcassAndFront(state));
  // An empty crown type still writes the position, with article model + ".".
  WriteModellSchrankSurroundPosition(state, CHILD_POS_101_77, model + "." + crownType, size);
  // Only VURM flags an empty crown type, and it does so after the position has been written.
  if (line == KessaVurmGluvLine::kVurm && crownType.empty()) RedBoxCode{"keinArtikel"}.AddTo(wardrobe);
  return true;
}

// Whether the article allows the model number: its "#"-list of allowed model numbers (information constant
// "ARTNR_BEGRENZTE_MODNR_AUSWAHL") holds it; an empty list allows every model number.
bool ModelNumberAllowed(CPO_QX* wardrobe, const std::string& articleNo, const std::string& model) {
  const std::string allowed = GetQxInfoCenter()->CtpTableGetInfoValue(
      wardrobe, CTP_KESSA_INFOKONSTANTE_S, std::string(), "ARTNR_BEGRENZTE_MODNR_AUSWAHL", articleNo, true);
  if (allowed.empty()) return true;
  CQxVectorString models;
  SplitString(allowed, "#", models);
  // For example, with the list "M1#M2", model M2 is allowed and M3 is not.
  return models.IsValueInList(model);
}

void WriteCompleteArticle(KessaModellSchrankState& state, const std::string& model, KessaVurmGluvLine line) {
  // The number is written for both lines before any check, so a disallowed model number still
  // stands in 10542.
  state.wardrobe->AddString(ATTR_COMPLETE_ARTICLE_NO, model + "." + state.articleNo, true);
  if (line != KessaVurmGluvLine::kVurm) return;
  if (!ModelNumberAllowed(state.wardrobe, state.articleNo, model)) RedBoxCode{"9"}.AddTo(state.wardrobe);
  // Every VURM run gets this key, whether the model number is allowed or not.
  state.wardrobe->AddKey(KEY_4002021);
}

KessaModellSchrankProfile Profile(KessaVurmGluvLine line) {
  const bool vurm = line == KessaVurmGluvLine::kVurm;
  return KessaModellSchrankProfile{
      .typeId = vurm ? TYPEID_VURM_SCHRANK : TYPEID_GLUV_SCHRANK,
      .reset = KessaModellReset::kNone,
      .contextRead = KessaArticleRead::kGlobal,
      .articleRead = KessaArticleRead::kGlobal,
      .lighting = KessaModellLighting::kUnconditional,
      .outerObjects = false,
      .body = KessaModellBody::kAlwaysPlanTypeOrArticle,
      .childrenLine = vurm ? kVurmChildrenLine : kGluvChildrenLine,
      .finishProperties = {AUSF_PROP_511, AUSF_PROP_513, AUSF_PROP_502},
      .afterFinish = &WriteModellSchrankFinishFeatures,
      .surround = [line](KessaModellSchrankState& state) { return MakeSurround(state, line); },
      .modelParameters = &CarcassAndFront,
      .completeArticle = [line](KessaModellSchrankState& state,
                                const std::string& model) { WriteCompleteArticle(state, model, line); },
  };
}

// Each lambda captures only the line by value, so these profiles need no state beyond static
// initialisation.
const KessaModellSchrankProfile kGluvProfile = Profile(KessaVurmGluvLine::kGluv);
const KessaModellSchrankProfile kVurmProfile = Profile(KessaVurmGluvLine::kVurm);

}  // namespace

void RunVurmGluvSchrank(C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe, KessaVurmGluvLine line) {
  const bool vurm = line == KessaVurmGluvLine::kVurm;
  KessaErrorFrame frame(vurm ? kVurmFrame : kGluvFrame);
  // The frame is passed on so that RunModellSchrank records the children line in this same frame.
  frame.Guard([&] { RunModellSchrank(wardrobe, vurm ? kVurmProfile : kGluvProfile, &frame); });
}

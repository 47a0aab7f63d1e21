/*
 * Shared wardrobe run: RunModellSchrank fills a KessaModellSchrankState with identity strings and
 * finishes and lays the polygons, then EvaluateBody carries that state through body, extent,
 * surround, lighting, model number, outline and children. The profile's callbacks run at fixed
 * points and read or widen this one state. StartExtent sets lower and upper to the wardrobe's box,
 * and they are written as the outline only after the surround callback has widened them. A false
 * result from a child-making step stops EvaluateBody before the outline and the child run.
 */
#include "frame/steps/KessaModellSchrank.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/JtTools.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

// AddLightingKey removes the key only below this width, while ApplyPendingLighting needs strictly
// more. At exactly 1800 the key stays but the request waits.
constexpr double kLightingMinTopWidth = 1800.0;
// For example, target 5 and actual 4 give 101; target 5 and actual 2 give 102.
constexpr long kOneShelfMissing = 101;
constexpr long kShelvesMissing = 102;

// kLocal reads the object's own value; any other read goes through the global lookup at level 0.
std::string ReadIdentityString(const CPO_QX& wardrobe, long id, KessaArticleRead read) {
  return read == KessaArticleRead::kLocal ? wardrobe.GetStringLocal(id, "") : wardrobe.GetStringGlobal(id, "", 0);
}

void MarkLine(KessaErrorFrame* frame, long line) {
  if (frame != nullptr && line > 0) frame->SetLine(line);
}

KessaBox OwnBox(const KessaModellSchrankState& state) {
  // The box has the wardrobe's own dimensions, with its other two members left at their defaults.
  return KessaBox{state.wardrobe->GetDim(), {}, {}};
}

void Reset(C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe, KessaModellReset reset) {
  // kGraphics stops after clearing the drawing. Only kGraphicsAndLevel also sets Z to 0 and zeroes
  // 10647.
  if (reset == KessaModellReset::kNone) return;
  wardrobe->Graphics().Reset();
  if (reset != KessaModellReset::kGraphicsAndLevel) return;
  wardrobe->SetPosZ(0.0);
  wardrobe->AddDouble(ATTR_DOUBLE_10647, 0.0, true);
}

void ReadFinishes(KessaModellSchrankState& state, const KessaModellSchrankProfile& profile) {
  for (long property : profile.finishProperties) {
    // The map entry is overwritten, so a property listed twice keeps its last resolution and gets
    // afterFinish twice.
    state.finishes[property] = ResolveBeimoebelFinish(state.wardrobe, property);
    // afterFinish sees this finish and the earlier ones, but not those later in the list.
    if (profile.afterFinish) profile.afterFinish(state, property);
  }
}

void LayPolygons(const KessaModellSchrankState& state, const KessaModellSchrankProfile& profile) {
  CJtPolygonHelper::MakeContactpolyQuader11(state.wardrobe, 0, 0, 0, state.Width(), state.Depth(), state.Height(),
                                            profile.typeId, POLY_ALL_FACES, false, false);
  // The pick cuboid is laid for kKeyOnWideTop even when AddLightingKey has already taken the key
  // back.
  if (profile.lighting == KessaModellLighting::kWideTop || profile.lighting == KessaModellLighting::kKeyOnWideTop) {
    CJtPolygonHelper::PPQuader11(state.wardrobe, 0, 0, 0, state.Width(), state.Depth(), state.Height(),
                                 ATTR_LONG_4001181, POLY_ALL_FACES, false, POLY_KIND_50010, 0);
  }
}

void WriteFrontSuffix(C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe) {
  const std::string code1 = wardrobe->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
  // An empty type code leaves the front-suffix feature as it was.
  if (!code1.empty()) wardrobe->F_SS(FN_KESSA_LUDA_FRONTSUFFIX_S, code1);
}

bool MakeBody(const KessaModellSchrankState& state, KessaModellBody body) {
  // kPlanType uses the plan type even when it is empty; the other modes fall back to the article
  // number. For example, plan type "" and article "X1" give "X1", or "" for kPlanType.
  const std::string name =
      body == KessaModellBody::kPlanType || !state.planType.empty() ? state.planType : state.articleNo;
  // An empty name skips the body without failing, except under kAlwaysPlanTypeOrArticle, which
  // makes a body with an empty graphic name.
  if (name.empty() && body != KessaModellBody::kAlwaysPlanTypeOrArticle) return true;
  const KessaBox box = OwnBox(state);
  if (GeometryRecord{.box = box, .graphicName = name}.Make(state.wardrobe, CHILD_BODY) == nullptr) return false;
  // The stile child is made only for kPlanTypeOrArticleWithStile and only after the body
  // succeeded; the other modes short-circuit to true.
  return body != KessaModellBody::kPlanTypeOrArticleWithStile ||
         GeometryRecord{.box = box, .graphicName = "Seitenstollen"}.Make(state.wardrobe, CHILD_BODY_1) != nullptr;
}

void StartExtent(KessaModellSchrankState& state, bool clearsSurroundOffsets) {
  state.lower = {0.0, 0.0, 0.0};
  state.upper = state.wardrobe->GetDim();
  if (!clearsSurroundOffsets) return;
  // Deleting the offset features here means a run whose surround writes none keeps none from an
  // earlier run.
  state.wardrobe->FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DY_D);
  state.wardrobe->FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DZ_D);
}

double TopWidth(C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe) {
  const CPO_QX* top = JtTools::SearchHighestPo(wardrobe, 1, 0, 0, false);
  // When no object is found the width counts as 0, which fails both width tests.
  return top != nullptr ? top->GetDimX() : 0.0;
}

void AddLightingKey(C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe, KessaModellLighting lighting) {
  if (lighting != KessaModellLighting::kWideTop && lighting != KessaModellLighting::kKeyOnWideTop) return;
  // The key is added first and removed only for kKeyOnWideTop: a top 1600 wide removes it, one
  // 1800 wide keeps it.
  wardrobe->AddKey(ATTR_LONG_4001181);
  if (lighting == KessaModellLighting::kKeyOnWideTop && TopWidth(wardrobe) < kLightingMinTopWidth) {
    wardrobe->DelKey(ATTR_LONG_4001181);
  }
}

// A pending lighting request is applied and consumed; with a width test only while the topmost object is wider than
// 1800 mm, so that a narrower one keeps the request for a later run.
void ApplyPendingLighting(C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe, KessaModellLighting lighting) {
  if (lighting == KessaModellLighting::kNone) return;
  // The local request is the value handed to the lighting routine; 0 means there is no request.
  const long request = wardrobe->GetLongLocal(ATTR_LONG_4001181, 0);
  if (request == 0) return;
  // For kWideTop and kKeyOnWideTop, a top of 1800 or less, or no top, leaves the request in place.
  if (lighting != KessaModellLighting::kUnconditional && TopWidth(wardrobe) <= kLightingMinTopWidth) return;
  GetKessaUtil()->SetzeLoescheInnenbeleuchtungKomplett(wardrobe, request);
  // The request is deleted only after it is applied, so each request is applied once.
  wardrobe->DelLong(ATTR_LONG_4001181);
}

// Steps 9 to 21; false when the host refused a child and the run ends.
bool EvaluateBody(KessaModellSchrankState& state, const KessaModellSchrankProfile& profile, KessaErrorFrame* frame) {
  C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe = state.wardrobe;
  // The article number is read only here, so afterFinish and afterPolygons see it empty, while
  // MakeBody and the later callbacks see it.
  state.articleNo = ReadIdentityString(*wardrobe, ATTR_ARTICLE_NO, profile.articleRead);
  state.planType = wardrobe->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  if (profile.frontSuffix) WriteFrontSuffix(wardrobe);
  if (!MakeBody(state, profile.body)) return false;
  WriteModellSchrankShelfSurcharge(wardrobe);
  StartExtent(state, profile.clearsSurroundOffsets);
  // A false return from the surround ends the run before the accessory number, the lighting and
  // everything after them.
  if (profile.surround && !profile.surround(state)) return false;
  WriteModellSchrankAccessoryModelNumber(wardrobe, state.manufacturer, state.program);
  ApplyPendingLighting(wardrobe, profile.lighting);
  if (profile.outerObjects && !MakeModellSchrankOuterObjects(wardrobe)) return false;
  // modelParameters and completeArticle are called without a check. A profile that leaves either
  // empty makes std::function throw std::bad_function_call.
  const std::string model = ModellSchrankModelNumber(state, profile.modelParameters(state));
  profile.completeArticle(state, model);
  // The outline is the widened extent. For example, a wardrobe 2000 wide and 2300 high with
  // overhang 30 and surround height 100 gives lower (-30, 0, 0) and upper (2030, depth, 2400).
  WriteLineOutline(state.wardrobe, state.lower, state.upper);
  // The children line is recorded before ChildRun, so the frame holds that line while the children
  // run.
  MarkLine(frame, profile.childrenLine);
  wardrobe->ChildRun(0);
  return true;
}

}  // namespace

const std::string& KessaModellSchrankState::Name(long property) const {
  // A static empty string lets the returned reference outlive the call for a property that was
  // never resolved.
  static const std::string kNone;
  const auto found = finishes.find(property);
  return found != finishes.end() ? found->second.text : kNone;
}

std::string ModellSchrankFrontFamily(const KessaModellSchrankState& state) {
  const auto front = state.finishes.find(AUSF_PROP_513);
  if (front == state.finishes.end()) return "";
  // The identity carries program and manufacturer with an empty article.
  const KessaBeimoebelIdentity identity{.program = state.program, .manufacturer = state.manufacturer, .article = ""};
  return BeimoebelFinishFamily(identity, front->second);
}

void WriteModellSchrankFinishFeatures(KessaModellSchrankState& state, long property) {
  if (property == AUSF_PROP_513) state.wardrobe->F_SS(FN_KESSA_FRONTOBERFLAECHE_S, ModellSchrankFrontFamily(state));
  if (property == AUSF_PROP_514) state.wardrobe->F_SS(FN_KESSA_GRIFFMATERIAL_S, state.Name(AUSF_PROP_514));
}

std::vector<std::string> ModellSchrankCarcassFrontHandle(const KessaModellSchrankState& state) {
  // The order carcass, front, handle is the order ModellSchrankModelNumber passes as its first,
  // second and third query values.
  return {state.Name(AUSF_PROP_511), state.Name(AUSF_PROP_513), state.Name(AUSF_PROP_514)};
}

void RunModellSchrank(C_KESSA_MASTERPO_QOLB_SCHRANK* wardrobe, const KessaModellSchrankProfile& profile,
                      KessaErrorFrame* frame) {
  MarkLine(frame, profile.entryLine);
  // The details are taken over before the base Run, which is called by qualified name to bypass
  // any override.
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(wardrobe);
  wardrobe->C_KESSA_MASTERPO_QOLB_SCHRANK::Run();
  Reset(wardrobe, profile.reset);
  KessaModellSchrankState state;
  state.wardrobe = wardrobe;
  state.program = ReadIdentityString(*wardrobe, ATTR_PROGRAM_CODE, profile.contextRead);
  state.manufacturer = ReadIdentityString(*wardrobe, ATTR_MANUFACTURER, profile.contextRead);
  AddLightingKey(wardrobe, profile.lighting);
  ReadFinishes(state, profile);
  LayPolygons(state, profile);
  if (profile.afterPolygons) profile.afterPolygons(state);
  MarkLine(frame, profile.polygonLine);
  // EvaluateBody's result is dropped, because a refused child has already ended the run at that
  // point.
  EvaluateBody(state, profile, frame);
}

void WriteModellSchrankShelfSurcharge(CPO_QX* wardrobe) {
  // Both counts default to 0, so with neither feature set the code is deleted.
  const long target = wardrobe->F_GL(FN_KESSA_SOLL_ANZAHL_AUFPR_FACHBOEDEN_L, 0, 0, false, false);
  const long actual = wardrobe->F_GL(FN_KESSA_IST_ANZAHL_AUFPR_FACHBOEDEN_L, 0, 0, false, false);
  if (target > actual) {
    wardrobe->AddLong(ATTR_SHELF_SURCHARGE_CODE, target - actual == 1 ? kOneShelfMissing : kShelvesMissing, true);
  } else {
    wardrobe->DelLong(ATTR_SHELF_SURCHARGE_CODE);
  }
}

void WriteModellSchrankAccessoryModelNumber(CPO_QX* wardrobe, const std::string& manufacturer,
                                            const std::string& program) {
  const std::string accessory =
      GetQxInfoCenter()->ProgInfoGetInfoValue(manufacturer, program, FN_KESSA_ZUBEH_MODNR_S, std::string(), 1);
  wardrobe->F_SS(FN_KESSA_ZUBEH_MODNR_S, accessory);
}

bool MakeModellSchrankOuterObjects(CPO_QX* wardrobe) {
  const KessaBox box{wardrobe->GetDim(), {}, {}};
  // The right object is made only after the left one succeeded, so a refused left leaves no right
  // child.
  return GeometryRecord{.box = box, .graphicName = "Aussenobjekt_Links"}.Make(wardrobe, CHILD_OUTER_LEFT) != nullptr &&
         GeometryRecord{.box = box, .graphicName = "Aussenobjekt_Rechts"}.Make(wardrobe, CHILD_OUTER_RIGHT) != nullptr;
}

std::string ModellSchrankModelNumber(const KessaModellSchrankState& state, const std::vector<std::string>& parameters) {
  // Missing values become "" and any past the third are ignored, so two parameters give (a, b,
  // "").
  const auto p = [&parameters](std::size_t i) { return i < parameters.size() ? parameters[i] : std::string(); };
  return GetQxInfoCenter()->QueryTableGetInfoValue(state.wardrobe, "-q-modellnr", false, true, 0, p(0), p(1), p(2));
}

KessaSurroundSize WidenModellSchrankExtent(KessaModellSchrankState& state, const std::string& variant,
                                           const std::string& subRow) {
  CQxInfoCenter* tables = GetQxInfoCenter();
  // Both values default to 0.0, and a variant without table rows leaves the extent unchanged.
  const KessaSurroundSize size{
      .height = tables->CtpTableGetInfoValue(state.wardrobe, CTP_KESSA_KRANZPP_HOEHE_DZ_D, 0.0, variant, subRow, true),
      .overhang =
          tables->CtpTableGetInfoValue(state.wardrobe, CTP_KESSA_KRANZPP_UEBERSTAND_DX_D, 0.0, variant, subRow, true),
  };
  // The overhang widens both sides and the height raises only the top. For example, overhang 25
  // and height 80 turn x 0..1800 into -25..1825 and top 2200 into 2280. A second call widens the
  // extent again.
  state.lower.x -= size.overhang;
  state.upper.x += size.overhang;
  state.upper.z += size.height;
  return size;
}

KessaBox ModellSchrankWideSurroundBox(const KessaModellSchrankState& state, const KessaSurroundSize& size) {
  // The origin shifts left by the overhang and forward by the depth offset; its z stays 0.
  return KessaBox{{state.Width() + 2.0 * size.overhang, state.Depth(), state.Height() + size.height},
                  {-size.overhang, -size.depthOffset, 0.0},
                  {}};
}

CPO_QX* WriteModellSchrankSurroundPosition(KessaModellSchrankState& state, KessaChildId child,
                                           const std::string& article, const KessaSurroundSize& size) {
  // The ordered size has depth 0, and the position sits over the wardrobe's own box rather than
  // the wide box.
  const QxPoint ordered{state.Width() + 2.0 * size.overhang, 0.0, state.Height() + size.height};
  return ArticlePositionRecord{.box = OwnBox(state), .article = article, .quantity = 1, .kind = 0, .size = ordered}
      .Make(state.wardrobe, child);
}

bool MakeModellSchrankSurround(KessaModellSchrankState& state, const std::string& variant, const std::string& code,
                               const std::string& model) {
  const KessaSurroundSize size = WidenModellSchrankExtent(state, variant, "");
  // The graphic uses the wardrobe's own box even though the extent has just been widened.
  const GeometryRecord surround{.box = OwnBox(state), .graphicName = variant + "_Schweber"};
  if (surround.Make(state.wardrobe, CHILD_BODY_2) == nullptr) return false;
  // The position's result is ignored, so a missing position does not fail the surround.
  WriteModellSchrankSurroundPosition(state, CHILD_POS_101_1, model + "." + code, size);
  return true;
}

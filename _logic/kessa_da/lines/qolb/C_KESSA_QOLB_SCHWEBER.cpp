/*
 * Builds the QOLB sliding-door wardrobe on each run and shifts it aside when it is dropped beside
 * a wardrobe of another program. Run works inside a KessaErrorFrame. It first prepares the
 * wardrobe and runs the common master pass. It then fills one QolbSchrankRun with program,
 * manufacturer, type code 1 and the finishes, and hands that run to EvaluateFromBody for the body,
 * surround, article number, fronts, lighting, strips, surcharges and outline, and finally the
 * children. The QolbSchrankRun is the only state shared between the steps, and it lives for one
 * run. Its finishes must be read before anything that calls Value or Key on it.
 */
#include "lines/qolb/C_KESSA_QOLB_SCHWEBER.h"

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaAusfuehrungSequenz.h"
#include "frame/steps/KessaLinePass.h"
#include "frame/steps/KessaModellSchrank.h"
#include "kessa_keys.h"
#include "lines/qolb/QolbSchrank.h"
#include "qx/core/CQxMc.h"
#include "qx/jt/CJtAlignAndDrop.h"
#include "qx/jt/CJtPolygonHelper.h"
#include "qx/jt/CQXBasicTools.h"
#include "qx/jt/JtTools.h"

namespace {

constexpr char kRun[] = "C_KESSA_QOLB_SCHWEBER::Run";
// The site reported by the error frame; the constants below are the markers the run hands to
// frame.SetLine or to ApplyFixedFinishSequence as it advances.
constexpr KessaFrameSite kRunFrame{.startLine = 17, .handlerLine = 756, .method = kRun};
constexpr long kEntryLine = 18;
constexpr long kPolygonLine = 138;
constexpr long kChildrenLine = 752;
constexpr long kSequenceLine = 129;
// Column argument passed to GetAusfFamilie_VonProgproperties whenever a finish family is looked up
// in this file.
constexpr long kFamilyColumn = 6;
// Finish 502 value for which no surround is built, just as for an empty value.
constexpr char kNoSurround[] = "PP_0";
// The set is ordered only when ATTR_STRING_10581 equals this exactly; it is also the article of
// the set's first part.
constexpr char kAccessorySet[] = "A0066.9DM1";
// Written to ATTR_OFFSET_10757 on every run, before any pending lighting request is applied.
constexpr double kLightingOffset = -100.0;

// The finish properties, in the order their keys are added.
constexpr long kFinishProperties[] = {AUSF_PROP_500, AUSF_PROP_501, AUSF_PROP_510,
                                      AUSF_PROP_503, AUSF_PROP_523, AUSF_PROP_502};

// A pending background picture id is taken over once: into the feature, then off the wardrobe and the scene.
void TakePendingBackground(CPO_QX* wardrobe) {
  const std::string background = wardrobe->GetStringGlobal(ATTR_STRING_10582, "", 0);
  if (background.empty()) return;
  wardrobe->F_SS(FN_KESSA_FRONTBILD_BG_ALT_ID_S, background);
  wardrobe->DelString(ATTR_STRING_10582);
  // The scene copy is deleted only when the host returns a scene pointer; the wardrobe copy is
  // always deleted once taken over.
  if (CPO_QX* scene = GetQxMc()->PointerGetScenePointer()) scene->DelString(ATTR_STRING_10582);
}

// Uses the key and value held in the run, so it gives a meaningful family only after ReadFinish
// has run for that property.
std::string Family(const QolbSchrankRun& run, long property) {
  return JtTools::GetAusfFamilie_VonProgproperties(run.manufacturer, run.program, run.Key(property),
                                                   run.Value(property), true, kFamilyColumn);
}

// finishes[property] creates an entry with key 0 if the key loop did not add one; the key stored
// by ReadFinishes is passed to the lookup.
void ReadFinish(QolbSchrankRun& run, long property, bool flag) {
  QolbFinish& finish = run.finishes[property];
  finish.value = JtTools::GetAusf_Von_VI_Mit_DaModellNr(run.wardrobe, property, finish.key, flag, false, "", false);
}

// The finish keys first, then the values; the preferred finishes are fixed after 510 is read, so 503, 523 and 502
// already see them while 500 and 501 keep the values read before.
void ReadFinishes(QolbSchrankRun& run) {
  for (long property : kFinishProperties) {
    run.finishes[property].key = JtTools::GetAusfKey_Von_VI_Mit_DaModellNr(run.wardrobe, property, false, false);
    AddFinishKey(*run.wardrobe, run.finishes[property].key);
  }
  ReadFinish(run, AUSF_PROP_500, true);
  ReadFinish(run, AUSF_PROP_501, true);
  run.family501 = Family(run, AUSF_PROP_501);
  ReadFinish(run, AUSF_PROP_510, true);
  // Listed programs take the 510 value straight from type code 1, e.g. code "stripe" later becomes
  // line type "stripe"; other programs keep the value read and have the preferred fixed finishes
  // set only when a type code is given.
  if (run.listedProgram) {
    run.finishes[AUSF_PROP_510].value = run.typeCode1;
  } else if (!run.typeCode1.empty()) {
    GetKessaUtil()->SetzeQolbeVorzugFix(run.wardrobe);
  }
  ReadFinish(run, AUSF_PROP_503, true);
  run.wardrobe->F_SS(FN_KESSA_GRIFFSUFFIX_S, run.Value(AUSF_PROP_503));
  // Finish 523 is the only one read with the flag false.
  ReadFinish(run, AUSF_PROP_523, false);
  run.family523 = Family(run, AUSF_PROP_523);
  ReadFinish(run, AUSF_PROP_502, true);
}

void LayPolygons(CPO_QX* wardrobe) {
  const QxPoint size = wardrobe->GetDim();
  CJtPolygonHelper::MakeContactpolyQuader11(wardrobe, 0, 0, 0, size.x, size.y, size.z, TYPEID_QOLB_SCHWEBER,
                                            POLY_ALL_FACES, false, false);
  CJtPolygonHelper::PPQuader11(wardrobe, 0, 0, 0, size.x, size.y, size.z, ATTR_LONG_4001181, POLY_ALL_FACES, false,
                               POLY_KIND_50010, 0);
}

// Box of the wardrobe's own size with its other two parts left empty, shared by the body and the
// front picture.
KessaBox OwnBox(const CPO_QX* wardrobe) {
  return {wardrobe->GetDim(), {}, {}};
}

bool MakeBody(CPO_QX* wardrobe) {
  const std::string construction = wardrobe->F_GS(FN_QX_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
  // Without a construction type there is nothing to make, and that counts as success; a refused
  // body returns false and ends the run.
  if (construction.empty()) return true;
  return GeometryRecord{.box = OwnBox(wardrobe), .graphicName = construction}.Make(wardrobe, CHILD_BODY) != nullptr;
}

// The carcass model number with the article, or with the "Korpus" surcharge code when a preferred combination was
// asked for and does not exist; then the fronts.
void WriteStandardArticle(QolbSchrankRun& run) {
  CPO_QX* wardrobe = run.wardrobe;
  std::string article = wardrobe->GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
  // This path runs with a type code only when the preferred combination failed, so the article is
  // replaced by the "Korpus" range code for width X and height Z.
  if (!run.typeCode1.empty()) {
    article = SurchargeRangeLookup(wardrobe, "Korpus", wardrobe->GetDimX(), wardrobe->GetDimZ());
  }
  const std::string model =
      KessaQuery(wardrobe, "-q-korpusmodellnr", run.Value(AUSF_PROP_500), run.Value(AUSF_PROP_503));
  WriteLineCompleteArticleNumber(wardrobe, model, article);
  MakeQolbFronts(run);
}

bool MakeFrontPicture(const QolbSchrankRun& run) {
  const std::string widthCode = run.wardrobe->F_GS(FN_KESSA_DX_MERKMAL_S, "", 0, false, false);
  // E.g. line type "frame", no width code and no background id give "Front_frame"; the background
  // id is appended with no separator.
  const std::string name = "Front_" + run.lineType + (widthCode.empty() ? "" : "_" + widthCode) +
                           run.wardrobe->F_GS(FN_KESSA_FRONTBILD_BG_ALT_ID_S, "", 0, false, false);
  return GeometryRecord{.box = OwnBox(run.wardrobe), .graphicName = name}.Make(run.wardrobe, CHILD_BODY_1) != nullptr;
}

void ApplyPendingLighting(CPO_QX* wardrobe) {
  const long request = wardrobe->GetLongLocal(ATTR_LONG_4001181, 0);
  // A value of 0 means no request; the attribute is deleted once applied, so a request acts only
  // once.
  if (request == 0) return;
  GetKessaUtil()->SetzeLoescheInnenbeleuchtungKomplett(wardrobe, request);
  wardrobe->DelLong(ATTR_LONG_4001181);
}

// One surcharge of the special accessory set; a surcharge the host does not make gets no values.
void OrderSetPart(CPO_QX* wardrobe, const std::string& article, KessaChildId id, long quantity, long kind, bool sized) {
  CPO_QX* position =
      CQXBasicTools::ErzeugeAufpreis(wardrobe, article, id.main, id.sub, 0.0, quantity, false, "", false);
  // The kind and sizes are set only on a position the host actually created.
  if (position == nullptr) return;
  position->AddLongTemp(ATTR_POS_KIND, kind);
  if (!sized) return;
  // Only sized parts get these fixed temporary dimensions; the first part has none.
  position->AddDoubleTemp(ATTR_POS_DIM_X, 431.0);
  position->AddDoubleTemp(ATTR_POS_DIM_Y, 566.0);
  position->AddDoubleTemp(ATTR_POS_DIM_Z, 22.0);
}

void OrderAccessorySet(CPO_QX* wardrobe) {
  const std::string set = wardrobe->GetStringGlobal(ATTR_STRING_10581, "", 0);
  if (set != kAccessorySet) return;
  OrderSetPart(wardrobe, set, CHILD_ACCESSORY_SET_1, 1, 0, false);
  // The second part is ordered three times and carries kind 10; the others use quantity 1 and kind
  // 0.
  OrderSetPart(wardrobe, "A0066.9644", CHILD_ACCESSORY_SET_2, 3, 10, true);
  OrderSetPart(wardrobe, "A0066.9634", CHILD_ACCESSORY_SET_3, 1, 0, true);
}

void CheckPrice(const QolbSchrankRun& run) {
  const std::string complete = run.wardrobe->GetStringGlobal(ATTR_COMPLETE_ARTICLE_NO, "", 0);
  // Reads the complete article number as written by the earlier steps of this run.
  if (LinePriceMissing(run.manufacturer, run.program, complete)) RedBoxCode{"9"}.AddTo(run.wardrobe);
}

// From the body on; false when the host refused a child and the run ends there.
bool EvaluateFromBody(QolbSchrankRun& run, KessaErrorFrame& frame) {
  CPO_MASTERPO* wardrobe = run.wardrobe;
  if (!MakeBody(wardrobe)) return false;
  WriteModellSchrankShelfSurcharge(wardrobe);
  // The outline is reset to the wardrobe's own box on each run; MakeQolbSurround may widen it
  // later.
  run.lower = {0.0, 0.0, 0.0};
  run.upper = wardrobe->GetDim();
  wardrobe->FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DY_D);
  wardrobe->FeatureDelFeature(FN_KESSA_PP_OFFSET_BEL_DZ_D);
  const std::string& surround = run.Value(AUSF_PROP_502);
  // A surround that the host refuses ends the run before the line type is set.
  if (!surround.empty() && surround != kNoSurround && !MakeQolbSurround(run)) return false;
  // Preset from finish 510; for non-listed programs ApplyQolbPreferredCombination overwrites it
  // with the line type derived from the type code.
  run.lineType = run.Value(AUSF_PROP_510);
  // Reset before the preferred combination, which sets it when no preferred article exists.
  run.noPreference = false;
  if (!run.typeCode1.empty()) ApplyQolbPreferredCombination(run);
  // Cleared here so that only the line path of MakeQolbFronts adds the key again.
  wardrobe->DelKey(KEY_LINE_FRONTS);
  // Standard article and fronts when there is no type code, or when the preferred combination
  // found nothing.
  if (run.typeCode1.empty() || run.noPreference) WriteStandardArticle(run);
  WriteModellSchrankAccessoryModelNumber(wardrobe, run.manufacturer, run.program);
  if (!MakeFrontPicture(run)) return false;
  wardrobe->AddDouble(ATTR_OFFSET_10757, kLightingOffset, true);
  ApplyPendingLighting(wardrobe);
  MakeQolbFillerStrips(run);
  OrderAccessorySet(wardrobe);
  // Runs before the price check so that both see the same complete article number on the wardrobe.
  ApplyQolbLinkedCombination(run);
  CheckPrice(run);
  if (!MakeModellSchrankOuterObjects(wardrobe)) return false;
  GetKessaUtil()->SonderanfertigungenAufpreiseGlobal(wardrobe);
  GetKessaUtil()->AufpreisDaempferArtikel(wardrobe);
  // Uses the corners left by the surround step, or the own box when there was no surround.
  WriteLineOutline(wardrobe, run.lower, run.upper);
  frame.SetLine(kChildrenLine);
  // Children run last, after every attribute and child request of this run is in place.
  wardrobe->ChildRun(0);
  return true;
}

}  // namespace

C_KESSA_QOLB_SCHWEBER::C_KESSA_QOLB_SCHWEBER() {
  m_lTypeId = TYPEID_QOLB_SCHWEBER;
  SetTypeText("C_KESSA_QOLB_SCHWEBER");
}

void C_KESSA_QOLB_SCHWEBER::Run() {
  KessaErrorFrame frame(kRunFrame);
  // Every step runs inside the guard; a false return from EvaluateFromBody is ignored, so the run
  // just stops at the refused child.
  frame.Guard([&] {
    frame.SetLine(kEntryLine);
    // Details are taken from the stored complete article number before the master pass runs.
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
    TakePendingBackground(this);
    // Calls the C_KESSA_MASTERPO pass directly, skipping the pass of the direct base.
    C_KESSA_MASTERPO::Run();
    Graphics().Reset();
    SetPosZ(0.0);
    AddDouble(ATTR_DOUBLE_10647, 0.0, true);
    QolbSchrankRun run;
    run.wardrobe = this;
    run.program = GetStringLocal(ATTR_PROGRAM_CODE, "");
    run.manufacturer = GetStringLocal(ATTR_MANUFACTURER, "");
    run.listedProgram = IsQolbListedProgram(run.program);
    const std::string pictureId = GetStringGlobal(ATTR_STRING_10580, "", 0);
    if (!pictureId.empty()) F_SS(FN_KESSA_FRONTBILD_ALT_ID_S, pictureId);
    AddKey(ATTR_LONG_4001181);
    // Read before ReadFinishes, which uses it for finish 510.
    run.typeCode1 = GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
    ReadFinishes(run);
    // Applied only after all finishes are read and their keys added.
    ApplyFixedFinishSequence(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), kSequenceLine, kRun);
    LayPolygons(this);
    frame.SetLine(kPolygonLine);
    EvaluateFromBody(run, frame);
  });
}

// Beside a wardrobe of another program the dropped wardrobe leaves room for the filler strip on the drop side.
bool C_KESSA_QOLB_SCHWEBER::SetAlignByDrop(long mode, double matrix[4][4]) {
  // The hit object is taken before the host alignment is called.
  const CPO_QX* hit = CJtAlignAndDrop::SetAlignByDrop_GetCurrentHitPo(this);
  if (!CJtAlignAndDrop::SetAlignByDrop_Masterpo(this, mode, matrix)) return false;
  if (hit == nullptr) return true;
  const double strip = QolbFillerStripWidth(this);
  // With no strip width, or a neighbour of the same program, the wardrobe stays where the host
  // placed it.
  if (strip <= 0 || !IsQolbOtherProgram(*this, *hit)) return true;
  const long side = KessaDropSide();
  // E.g. a strip of 50 shifts the wardrobe by -50 on a left drop and by +50 on a right drop; any
  // other side leaves it in place.
  if (side == CJtAlignAndDrop::kDropLeft) MovePOLeftRight(-strip);
  if (side == CJtAlignAndDrop::kDropRight) MovePOLeftRight(strip);
  return true;
}

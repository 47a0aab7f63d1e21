/*
 * Evaluates the PRAXO cabinet. Run resolves four finishes, the front family, the support from a
 * shelf element below and the body. It then builds the model and article part, orders LED lighting
 * and writes the complete article number before checking availability. A missing or locked article
 * part and a missing model each add a "9" marker; when the host gives no marker the run stops
 * before height, touch filter and children's run.
 */
#include "lines/praxo/C_KESSA_BEIMOEBEL_PRAXO_SCHRANK.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "frame/steps/KessaBeimoebelNachbarn.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/core/CQxMc.h"
#include "qx/diag/Zorbik.h"
#include "qx/files/QxFormat.h"
#include "qx/tables/CQxInfoCenter.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 21, .handlerLine = 247, .method = "C_KESSA_BEIMOEBEL_PRAXO_SCHRANK::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 264, .handlerLine = 292, .method = "C_KESSA_BEIMOEBEL_PRAXO_SCHRANK::SetAlignByDrop"};
// Finish property ids passed to ResolveBeimoebelFinish.
constexpr long kCarcass = 528;
constexpr long kLighting = 515;
constexpr long kFrontVariant = 529;
constexpr long kContrast = 530;
constexpr char kLedLighting[] = "led_1";
constexpr double kLedHeight = 10.0;
// The program whose model number also includes the front variant.
constexpr char kThreeFinishProgram[] = "LUDA";

struct PraxoFinishes {
  KessaBeimoebelFinish carcass;
  KessaBeimoebelFinish lighting;
  KessaBeimoebelFinish frontVariant;
  KessaBeimoebelFinish contrast;
};

std::string PraxoModelNumber(CPO_QX* cabinet, const KessaBeimoebelIdentity& identity, const PraxoFinishes& finishes) {
  // Example: any program other than "LUDA" builds the model from carcass and contrast only; the
  // lighting finish never enters the model number.
  if (identity.program != kThreeFinishProgram) {
    return BeimoebelModelNumber(cabinet, {finishes.carcass, finishes.contrast});
  }
  const std::string model = BeimoebelModelNumber(cabinet, {finishes.carcass, finishes.frontVariant, finishes.contrast});
  LogJTFStamp2(0, 146, kRunFrame.method,
               QxFormat("sModnNr=%s Ausf_Korpus=%s Ausf_FrontVariante=%s Ausf_Absetzung=%s", model,
                        finishes.carcass.text, finishes.frontVariant.text, finishes.contrast.text));
  return model;
}

// The LED lighting position, ordered when the lighting is LED and a lighting type code is set.
void OrderLedLighting(CPO_QX* cabinet, const std::string& model, bool led) {
  const std::string code = cabinet->GetStringGlobal(ATTR_TYPE_CODE_1, "", 0);
  // LED alone orders nothing, because a type code is also needed. The feature below is "1"
  // whenever the position was requested, whatever Make returns.
  const bool ordered = led && !code.empty();
  if (ordered)
    ArticlePositionRecord{.article = model + "." + code, .quantity = 1, .kind = 1}.Make(cabinet, CHILD_POS_106);
  cabinet->F_SS(FN_KESSA_BEIM_BELEUCHT_S, ordered ? "1" : "0");
}

// Marker "9" over the cabinet; false when the host gives no marker, which ends the evaluation.
bool MarkNotAvailable(CPO_QX* cabinet, KessaChildId id) {
  return MarkerRecord{.box = KessaBox{cabinet->GetDim(), {}, {}}, .code = "9"}.Make(cabinet, id) != nullptr;
}

}  // namespace

C_KESSA_BEIMOEBEL_PRAXO_SCHRANK::C_KESSA_BEIMOEBEL_PRAXO_SCHRANK() {
  m_lTypeId = TYPEID_BEIMOEBEL_PRAXO_SCHRANK;
  SetTypeText("C_KESSA_BEIMOEBEL_PRAXO_SCHRANK");
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BEIMOEBEL_PRAXO_SCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    const KessaBeimoebelIdentity identity = ReadBeimoebelIdentity(*this, KessaArticleRead::kLocal);
    const PraxoFinishes finishes{
        .carcass = ResolveBeimoebelFinish(this, kCarcass),
        .lighting = ResolveBeimoebelFinish(this, kLighting),
        .frontVariant = ResolveBeimoebelFinish(this, kFrontVariant),
        .contrast = ResolveBeimoebelFinish(this, kContrast),
    };
    const std::string family = BeimoebelFinishFamily(identity, finishes.frontVariant);
    FillBeimoebelNeighbourTables(this, {kBeimoebelNeighboursBelow});
    // Neighbours below are filled before the support from a shelf element below is measured; the
    // offset is used only for the body.
    const double offsetZ = BeimoebelSupportFromBelow(this, {TYPEID_BEIMOEBEL_REGALELEMENT});
    const std::string name = GetStringLocal(ATTR_ARTICLE_NO, "");
    F_SS(FN_KESSA_BEIMOEBEL_FRONT_S, family);

    // The article part comes from "-q-beimoebelartnr" by front family and identity article, so a
    // change of front family can change the article part.
    const std::string articlePart =
        GetQxInfoCenter()->QueryTableGetInfoValue(this, "-q-beimoebelartnr", false, true, 0, family, identity.article);
    LogJTFStamp2(0, 131, kRunFrame.method,
                 QxFormat("Artnr31Bx = %s frontcolor=%s, Type=%s", articlePart, family, identity.article));
    WriteBeimoebelBody(this, name, offsetZ);

    const std::string model = PraxoModelNumber(this, identity, finishes);
    const bool led = finishes.lighting.text == kLedLighting;
    OrderLedLighting(this, model, led);
    // Written before the availability checks, so an unavailable cabinet still carries its complete
    // article number.
    WriteLineCompleteArticleNumber(this, model, articlePart);
    // Example: model "M" and article part "P" look up the constant under "M.P"; a value of 1 locks
    // the combination.
    const bool locked = InfoConstantL(this, "KOMBINATION_SPERREN", model + "." + articlePart) == 1;
    // Both markers can be made: 126 for a missing or locked article part, 125 for a missing model.
    if ((articlePart.empty() || locked) && !MarkNotAvailable(this, CHILD_MARKER_1272_126)) return;
    if (model.empty() && !MarkNotAvailable(this, CHILD_MARKER_1272_125)) return;

    // The height argument is 10.0 with LED lighting, otherwise 0.0.
    SetBeimoebelHeight(this, led ? kLedHeight : 0.0);
    AddLong(ATTR_LONG_13270, 1, true);
    // The touch filter is set only when a host context exists, and before the children run.
    if (CQxMc* mc = GetQxMc()) mc->TouchInfoSetFilter(TOUCH_FILTER_10, 0L);
    ChildRun(0);
  });
}

bool C_KESSA_BEIMOEBEL_PRAXO_SCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeInRegalelement, mode, matrix);
}

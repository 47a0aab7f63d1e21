/*
 * Evaluates a TV top unit inside the error frame and places it on drop. The master evaluation runs
 * once before and once after the finish keys are set from the global article number. Then the DUVA
 * model number, the complete article number, the body, the outline and the children follow.
 * SetAlignByDrop hands the drop frame and the TV top placement to DropBeimoebel.
 */
#include "lines/murven/C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ.h"

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 18, .handlerLine = 88, .method = "C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 105, .handlerLine = 135, .method = "C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ::SetAlignByDrop"};

}  // namespace

C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ::C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ() {
  m_lTypeId = TYPEID_BEIMOEBEL_MURVEN_TVAUFSATZ;
  SetTypeText("C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ");
}

void C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
    // Read between the two master evaluations, so the model query sees the body finish as it stood
    // before the second one.
    const std::string body = ActiveFinishLookup(this, "BEIMOEBEL_KORPUS").value;
    CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
    C_KESSA_MASTERPO::Run();
    const std::string article = GetStringGlobal(ATTR_ARTICLE_NO, "", 0);
    std::string model;
    if (SearchTypeTag(this, KessaQueryKind::kModelNumber) == "DUVA") model = LineModelQuery(this, true, body, body);
    F_SS(FN_KESSA_MODNR_GRUNDELEMENT_S, model);
    WriteLineCompleteArticleNumber(this, model, article);
    WriteBeimoebelBody(this, BeimoebelGraphicName(*this, article), 0.0);
    WriteAddonOutline(this);
    ChildRun(0);
  });
}

bool C_KESSA_BEIMOEBEL_MURVEN_TVAUFSATZ::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeTVAufsatz, mode, matrix);
}

/*
 * Evaluates a MURVEN mirror that turns by 90 degrees about y. Run serves a pending turn request
 * before the error frame. Inside the frame it runs the master evaluation, reads the body finish,
 * sets the rotation from the turned state, makes the body and writes the model and complete
 * article numbers.
 */
#include "lines/murven/C_KESSA_MURVEN_SPIEGEL.h"

#include <cstdlib>
#include <string>

#include "KessaUtil/KessaRecords.h"
#include "KessaUtil/KessaUtil.h"
#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBeimoebelSchritte.h"
#include "frame/steps/KessaLinePass.h"
#include "kessa_keys.h"
#include "qx/jt/CQXBasicTools.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 69, .handlerLine = 118, .method = "C_KESSA_MURVEN_SPIEGEL::Run"};
constexpr long kFinishLine = 70;
constexpr long kNumberLine = 79;
constexpr long kChildLine = 114;
constexpr double kTurnedAngle = 90.0;

// Serves a pending turn request: the state toggles (a state of 2, written elsewhere, becomes 1) and the mirror rises
// by its width when it turns up from 0 to 1 and sinks by it on the way back. Returns the state in effect.
long ServeTurnRequest(CPO_QX* mirror) {
  // The request is consumed. Old state 0 with a request gives 1 and, at width 500, lifts the
  // mirror from z 1000 to 1500. A later run without a request keeps 1 and does not move it.
  const long old = mirror->GetLongLocal(ATTR_LONG_4001085, 0);
  long state = old;
  if (mirror->ExistsLongLocal(ATTR_LONG_4001004)) {
    state = std::labs(old - 1);
    mirror->AddLong(ATTR_LONG_4001085, state, true);
    mirror->DelLong(ATTR_LONG_4001004);
  }
  if (old == 0 && state == 1) mirror->SetPosZ(mirror->GetPosZ() + mirror->GetDimX());
  if (old == 1 && state == 0) mirror->SetPosZ(mirror->GetPosZ() - mirror->GetDimX());
  return state;
}

}  // namespace

C_KESSA_MURVEN_SPIEGEL::C_KESSA_MURVEN_SPIEGEL() {
  m_lTypeId = TYPEID_MURVEN_SPIEGEL;
  SetTypeText("C_KESSA_MURVEN_SPIEGEL");
  AddKey(KEY_4001086);
}

void C_KESSA_MURVEN_SPIEGEL::Run() {
  GetKessaUtil()->SetPoDetailsFromCompleteArticleNumber(this);
  CQXBasicTools::SetPropertyKeysViaAusfBit(this, GetStringGlobal(ATTR_ARTICLE_NO, "", 0), false, false);
  // The turn is served outside the frame, so state and height change even when the guarded steps
  // stop.
  const double angle = ServeTurnRequest(this) == 1 ? kTurnedAngle : 0.0;

  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    frame.SetLine(kFinishLine);
    C_KESSA_MASTERPO::Run();
    const std::string body = ActiveFinishLookup(this, "BEIMOEBEL_KORPUS").value;
    frame.SetLine(kNumberLine);
    const std::string modelTag = SearchTypeTag(this, KessaQueryKind::kModelNumber);
    const std::string article = GetStringLocal(ATTR_ARTICLE_NO, "");
    SetRotY(angle);
    // A body the host does not give ends Run before any number is written; no article means no
    // body.
    if (!article.empty() && WriteBeimoebelBody(this, article, 0.0) == nullptr) return;
    std::string model;
    if (modelTag == "DUVA") model = LineModelQuery(this, true, body, body);
    if (modelTag == "KORPUS") model = LineModelQuery(this, true, body);
    WriteLineCompleteArticleNumber(this, model, article);
    frame.SetLine(kChildLine);
    ChildRun(0);
  });
}

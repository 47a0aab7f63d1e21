/*
 * TV top unit of line KE3W. Run runs the master evaluation and then the shared
 * top-unit-or-wall-board steps with kTvAufsatz inside one error frame. SetAlignByDrop uses its own
 * frame site and places the unit with SetzeTVAufsatz, where the cabinet and the folding bed use
 * SetzeInRegalelement.
 */
#include "lines/ke3w/C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ.h"

#include "frame/steps/KessaBeimoebelDrop.h"
#include "kessa_keys.h"
#include "lines/ke3w/Ke3wBeimoebelSchritte.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 18, .handlerLine = 121, .method = "C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 138, .handlerLine = 168, .method = "C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ::SetAlignByDrop"};

}  // namespace

C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ::C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ() {
  m_lTypeId = TYPEID_BEIMOEBEL_KE3W_TVAUFSATZ;
  SetTypeText("C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ");
}

void C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    RunKe3wTvAufsatzOderWandboard(this, Ke3wAufsatz::kTvAufsatz);
  });
}

bool C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeTVAufsatz, mode, matrix);
}

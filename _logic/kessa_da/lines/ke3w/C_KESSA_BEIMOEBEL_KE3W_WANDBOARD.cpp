/*
 * Wall board of line KE3W. Run runs the master evaluation and then the shared
 * top-unit-or-wall-board steps with kWandboard, both inside one error frame; the constructor
 * registers no key and no attributes.
 */
#include "lines/ke3w/C_KESSA_BEIMOEBEL_KE3W_WANDBOARD.h"

#include "frame/KessaErrorFrame.h"
#include "kessa_keys.h"
#include "lines/ke3w/Ke3wBeimoebelSchritte.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 18, .handlerLine = 96, .method = "C_KESSA_BEIMOEBEL_KE3W_WANDBOARD::Run"};

}  // namespace

C_KESSA_BEIMOEBEL_KE3W_WANDBOARD::C_KESSA_BEIMOEBEL_KE3W_WANDBOARD() {
  m_lTypeId = TYPEID_BEIMOEBEL_KE3W_WANDBOARD;
  SetTypeText("C_KESSA_BEIMOEBEL_KE3W_WANDBOARD");
}

void C_KESSA_BEIMOEBEL_KE3W_WANDBOARD::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] {
    C_KESSA_MASTERPO::Run();
    RunKe3wTvAufsatzOderWandboard(this, Ke3wAufsatz::kWandboard);
  });
}

/*
 * Bed of line KE3W. The constructor registers its type id as a key and the double 10701 at 0.0.
 * Run hands kRow to the shared KE3W/DEMB bed evaluation inside the error frame kRunFrame.
 */
#include "lines/ke3w/C_KESSA_BEIMOEBEL_KE3W_BETT.h"

#include "frame/steps/KessaBettKe3wDemb.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 22, .handlerLine = 156, .method = "C_KESSA_BEIMOEBEL_KE3W_BETT::Run"};
// Upholstery and forced chrome are both off for this bed.
constexpr KessaKe3wDembBett kRow{.firstFinish = AUSF_PROP_511,
                                 .secondFinish = AUSF_PROP_513,
                                 .upholstery = false,
                                 .alwaysChrome = false,
                                 .lengthLine = 83};

}  // namespace

C_KESSA_BEIMOEBEL_KE3W_BETT::C_KESSA_BEIMOEBEL_KE3W_BETT() {
  m_lTypeId = TYPEID_BEIMOEBEL_KE3W_BETT;
  SetTypeText("C_KESSA_BEIMOEBEL_KE3W_BETT");
  AddKey(TYPEID_BEIMOEBEL_KE3W_BETT);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_KE3W_BETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { RunKe3wDembBett(this, kRunFrame, kRow); });
}

/*
 * Defines the DEMB bed. The constructor sets the type id, the type text, the key and a double
 * 10701 of 0.0. Run hands the whole evaluation to RunKe3wDembBett inside an error frame, with the
 * DEMB row.
 */
#include "lines/demb/C_KESSA_BEIMOEBEL_DEMB_BETT.h"

#include "frame/steps/KessaBettKe3wDemb.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 22, .handlerLine = 165, .method = "C_KESSA_BEIMOEBEL_DEMB_BETT::Run"};
constexpr KessaKe3wDembBett kRow{.firstFinish = AUSF_PROP_512,
                                 .secondFinish = AUSF_PROP_516,
                                 .upholstery = true,
                                 .alwaysChrome = true,
                                 .lengthLine = 88};

}  // namespace

C_KESSA_BEIMOEBEL_DEMB_BETT::C_KESSA_BEIMOEBEL_DEMB_BETT() {
  m_lTypeId = TYPEID_BEIMOEBEL_DEMB_BETT;
  SetTypeText("C_KESSA_BEIMOEBEL_DEMB_BETT");
  AddKey(TYPEID_BEIMOEBEL_DEMB_BETT);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_DEMB_BETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  // The same frame site is handed both to the frame that guards the step and to the step itself.
  frame.Guard([this] { RunKe3wDembBett(this, kRunFrame, kRow); });
}

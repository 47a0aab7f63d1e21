/*
 * Bed of line HUZI. The constructor registers its type id as a key and a double 10701 starting at
 * 0.0. Run hands the row kRow to the shared SOLT/HUZI bed evaluation inside the error frame
 * kRunFrame.
 */
#include "lines/huzi/C_KESSA_BEIMOEBEL_HUZI_BETT.h"

#include "frame/steps/KessaBettSoltHuzi.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 22, .handlerLine = 258, .method = "C_KESSA_BEIMOEBEL_HUZI_BETT::Run"};
constexpr KessaBettStamp kFirstStamp{.line = 24, .detail = "P0"};
// No stamp is written before the children, and the pick key is added to the piece.
constexpr KessaSoltHuziBett kRow{
    .firstFinish = AUSF_PROP_500,
    .secondFinish = AUSF_PROP_501,
    .stampFirst = &kFirstStamp,
    .stampBeforeChildren = nullptr,
    .lengthLine = 66,
    .pickKey = ATTR_STRING_4001192,
    .addsPickKey = true,
    .extraRow = KessaBettZusatzZeile::kCode,
    .vzDeleteLine = 251,
};

}  // namespace

C_KESSA_BEIMOEBEL_HUZI_BETT::C_KESSA_BEIMOEBEL_HUZI_BETT() {
  m_lTypeId = TYPEID_BEIMOEBEL_HUZI_BETT;
  SetTypeText("C_KESSA_BEIMOEBEL_HUZI_BETT");
  AddKey(TYPEID_BEIMOEBEL_HUZI_BETT);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_HUZI_BETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { RunSoltHuziBett(this, kRunFrame, kRow); });
}

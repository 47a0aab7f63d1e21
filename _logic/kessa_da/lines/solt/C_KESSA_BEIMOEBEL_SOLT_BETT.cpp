/*
 * Sets up the SOLT bed and hands its Run to the shared SOLT and HUZI bed evaluation. The
 * constructor sets the type id, the type text, the pick key and a default for double 10701. Run
 * calls RunSoltHuziBett with the fixed row kRow inside the error frame kRunFrame, so the bed's
 * finishes, stamps and extra row are changed by editing kRow.
 */
#include "lines/solt/C_KESSA_BEIMOEBEL_SOLT_BETT.h"

#include "frame/steps/KessaBettSoltHuzi.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 22, .handlerLine = 260, .method = "C_KESSA_BEIMOEBEL_SOLT_BETT::Run"};
constexpr KessaBettStamp kChildrenStamp{.line = 256, .detail = "P2"};
// No first stamp is given, and addsPickKey stays false because the constructor already adds
// TYPEID_BEIMOEBEL_SOLT_BETT as a key itself.
constexpr KessaSoltHuziBett kRow{
    .firstFinish = AUSF_PROP_511,
    .secondFinish = AUSF_PROP_513,
    .stampFirst = nullptr,
    .stampBeforeChildren = &kChildrenStamp,
    .lengthLine = 64,
    .pickKey = TYPEID_BEIMOEBEL_SOLT_BETT,
    .addsPickKey = false,
    .extraRow = KessaBettZusatzZeile::kArticleAndCode,
    .vzDeleteLine = 250,
};

}  // namespace

C_KESSA_BEIMOEBEL_SOLT_BETT::C_KESSA_BEIMOEBEL_SOLT_BETT() {
  m_lTypeId = TYPEID_BEIMOEBEL_SOLT_BETT;
  SetTypeText("C_KESSA_BEIMOEBEL_SOLT_BETT");
  AddKey(TYPEID_BEIMOEBEL_SOLT_BETT);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_SOLT_BETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { RunSoltHuziBett(this, kRunFrame, kRow); });
}

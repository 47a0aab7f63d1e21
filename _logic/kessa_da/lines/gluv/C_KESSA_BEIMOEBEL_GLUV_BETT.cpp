/*
 * Defines the GLUV bed. The constructor sets the type id, type text and key, and a double 10701 of
 * 0.0. Run hands the evaluation to RunVurmGluvBett with the GLUV row, inside an error frame.
 */
#include "lines/gluv/C_KESSA_BEIMOEBEL_GLUV_BETT.h"

#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBettVurmGluv.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 22, .handlerLine = 147, .method = "C_KESSA_BEIMOEBEL_GLUV_BETT::Run"};
// The GLUV row: lighting article and bed-side light switched on, bed extra switched off, picking
// under key 4001165.
constexpr KessaVurmGluvBett kRow{
    .lightingArticle = true, .pickKey = POLYKEY_4001165, .bedExtra = false, .bedSideLight = true};

}  // namespace

C_KESSA_BEIMOEBEL_GLUV_BETT::C_KESSA_BEIMOEBEL_GLUV_BETT() {
  m_lTypeId = TYPEID_BEIMOEBEL_GLUV_BETT;
  SetTypeText("C_KESSA_BEIMOEBEL_GLUV_BETT");
  AddKey(TYPEID_BEIMOEBEL_GLUV_BETT);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_GLUV_BETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { RunVurmGluvBett(this, kRow); });
}

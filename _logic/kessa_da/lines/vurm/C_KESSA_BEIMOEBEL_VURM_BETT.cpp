/*
 * Sets up the VURM bed, with its type id as a key and double 10701 at 0. Its guarded Run hands the
 * whole evaluation to the shared VURM/GLUV bed step, configured by kRow.
 */
#include "lines/vurm/C_KESSA_BEIMOEBEL_VURM_BETT.h"

#include "frame/KessaErrorFrame.h"
#include "frame/steps/KessaBettVurmGluv.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{.startLine = 22, .handlerLine = 132, .method = "C_KESSA_BEIMOEBEL_VURM_BETT::Run"};
// The bed's own type id is the pick key.
constexpr KessaVurmGluvBett kRow{
    .lightingArticle = false, .pickKey = TYPEID_BEIMOEBEL_VURM_BETT, .bedExtra = true, .bedSideLight = false};

}  // namespace

C_KESSA_BEIMOEBEL_VURM_BETT::C_KESSA_BEIMOEBEL_VURM_BETT() {
  m_lTypeId = TYPEID_BEIMOEBEL_VURM_BETT;
  SetTypeText("C_KESSA_BEIMOEBEL_VURM_BETT");
  AddKey(TYPEID_BEIMOEBEL_VURM_BETT);
  AddDouble(ATTR_DOUBLE_10701, 0.0, true);
}

void C_KESSA_BEIMOEBEL_VURM_BETT::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([this] { RunVurmGluvBett(this, kRow); });
}

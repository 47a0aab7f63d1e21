/*
 * Sets up the VURM add-on top unit and evaluates it: the constructor gives it its type id, type
 * text, its type id as a key and string 21211 defaulting to "B". Run first does the master
 * evaluation and then, in the same guarded frame, the shared VURM/GLUV add-on step. SetAlignByDrop
 * hands placement to the shared drop helper.
 */
#include "lines/vurm/C_KESSA_BEIMOEBEL_VURM_AUFSATZ.h"

#include "frame/steps/KessaAufsatzVurmGluv.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 22, .handlerLine = 201, .method = "C_KESSA_BEIMOEBEL_VURM_AUFSATZ::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 217, .handlerLine = 245, .method = "C_KESSA_BEIMOEBEL_VURM_AUFSATZ::SetAlignByDrop"};

}  // namespace

C_KESSA_BEIMOEBEL_VURM_AUFSATZ::C_KESSA_BEIMOEBEL_VURM_AUFSATZ() {
  m_lTypeId = TYPEID_BEIMOEBEL_VURM_AUFSATZ;
  SetTypeText("C_KESSA_BEIMOEBEL_VURM_AUFSATZ");
  AddKey(TYPEID_BEIMOEBEL_VURM_AUFSATZ);
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BEIMOEBEL_VURM_AUFSATZ::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_MASTERPO::Run();
    // The row names this unit's own type and the VURM add-on cabinet as the type it is paired
    // with, with pairs matched by direction.
    const KessaAufsatzVurmGluv row{.ownType = TYPEID_BEIMOEBEL_VURM_AUFSATZ,
                                   .cabinetType = TYPEID_BEIMOEBEL_VURM_SCHRANK,
                                   .pairs = KessaAufsatzPaare::kByDirection,
                                   .lastLine = 197};
    RunVurmGluvAufsatz(this, frame, row);
  });
}

bool C_KESSA_BEIMOEBEL_VURM_AUFSATZ::SetAlignByDrop(long mode, double matrix[4][4]) {
  // SetzeAufsatzAufBeimoebel is the placement the helper tries; the helper's result is returned
  // unchanged.
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeAufsatzAufBeimoebel, mode, matrix);
}

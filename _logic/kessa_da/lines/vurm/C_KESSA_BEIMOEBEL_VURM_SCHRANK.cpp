/*
 * Sets up the VURM add-on cabinet with its type id as a key and string 21211 defaulting to "B".
 * Run does the master evaluation first and then the shared bed-cabinet step inside the same frame.
 * SetAlignByDrop uses the shared drop helper with SetzeInRegalelement as placement.
 */
#include "lines/vurm/C_KESSA_BEIMOEBEL_VURM_SCHRANK.h"

#include "frame/steps/KessaBeimoebelBettSchrank.h"
#include "frame/steps/KessaBeimoebelDrop.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kRunFrame{
    .startLine = 22, .handlerLine = 227, .method = "C_KESSA_BEIMOEBEL_VURM_SCHRANK::Run"};
constexpr KessaFrameSite kDropFrame{
    .startLine = 243, .handlerLine = 271, .method = "C_KESSA_BEIMOEBEL_VURM_SCHRANK::SetAlignByDrop"};

}  // namespace

C_KESSA_BEIMOEBEL_VURM_SCHRANK::C_KESSA_BEIMOEBEL_VURM_SCHRANK() {
  m_lTypeId = TYPEID_BEIMOEBEL_VURM_SCHRANK;
  SetTypeText("C_KESSA_BEIMOEBEL_VURM_SCHRANK");
  AddKey(TYPEID_BEIMOEBEL_VURM_SCHRANK);
  AddString(ATTR_STRING_21211, "B", true);
}

void C_KESSA_BEIMOEBEL_VURM_SCHRANK::Run() {
  KessaErrorFrame frame(kRunFrame);
  frame.Guard([&] {
    C_KESSA_MASTERPO::Run();
    // Shelf elements are the only supporting type, and the VURM bed is the bed type looked for.
    const KessaBettSchrank profile{
        .supportingTypes = {TYPEID_BEIMOEBEL_REGALELEMENT}, .bedType = TYPEID_BEIMOEBEL_VURM_BETT, .lastLine = 223};
    // No extra argument is passed, so the step gets nullptr.
    RunBeimoebelBettSchrank(this, frame, profile, nullptr);
  });
}

bool C_KESSA_BEIMOEBEL_VURM_SCHRANK::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeInRegalelement, mode, matrix);
}

#include "lines/vurm/C_KESSA_BEIMOEBEL_VURM_AUFSATZ.h"

#include "frame/steps/KessaBeimoebelDrop.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kDropFrame{
    .startLine = 217, .handlerLine = 245, .method = "C_KESSA_BEIMOEBEL_VURM_AUFSATZ::SetAlignByDrop"};

}  // namespace

C_KESSA_BEIMOEBEL_VURM_AUFSATZ::C_KESSA_BEIMOEBEL_VURM_AUFSATZ() {
  m_lTypeId = TYPEID_BEIMOEBEL_VURM_AUFSATZ;
  SetTypeText("C_KESSA_BEIMOEBEL_VURM_AUFSATZ");
  AddKey(TYPEID_BEIMOEBEL_VURM_AUFSATZ);
}

bool C_KESSA_BEIMOEBEL_VURM_AUFSATZ::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeAufsatzAufBeimoebel, mode, matrix);
}

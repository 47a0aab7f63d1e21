#include "lines/ke3w/C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ.h"

#include "frame/steps/KessaBeimoebelDrop.h"
#include "kessa_keys.h"

namespace {

constexpr KessaFrameSite kDropFrame{
    .startLine = 138, .handlerLine = 168, .method = "C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ::SetAlignByDrop"};

}  // namespace

C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ::C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ() {
  m_lTypeId = TYPEID_BEIMOEBEL_KE3W_TVAUFSATZ;
  SetTypeText("C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ");
}

bool C_KESSA_BEIMOEBEL_KE3W_TVAUFSATZ::SetAlignByDrop(long mode, double matrix[4][4]) {
  return DropBeimoebel(this, kDropFrame, &KessaUtil::SetzeTVAufsatz, mode, matrix);
}
